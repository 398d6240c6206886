// The rules of the scenes over the whole level table: every level of a theme in a layout of its own,
// few sunsets, at most one filler of the sky among a level's differences, a turn only for an
// object that hangs or moves freely and each kind of object recoloured in one level at most.
#pragma once

#include "levels/level_table.h"

#include <string>
#include <vector>

namespace sd::assets {

constexpr int kMostSunsets = 4;
constexpr int kMostSkyFillers = 1;

// Every broken rule as one sentence naming the level; empty when the table keeps them all.
std::vector<std::string> checkSceneRules(const std::vector<LevelRecord>& levels);

}  // namespace sd::assets
