// The rules of the scenes over the whole level table: every level of a theme in a layout of its own,
// few sunsets, at most one filler of the sky among a level's differences, a turn only for an
// object that hangs or moves freely, each kind of object recoloured in one level at most, and the
// later levels' differences largely in the details of things.
#pragma once

#include "levels/level_table.h"

#include <string>
#include <vector>

namespace sd::assets {

constexpr int kMostSunsets = 4;
constexpr int kMostSkyFillers = 1;
// From this level on, at least this share of the differences change a detail of an object.
constexpr int kDetailedFrom = 15;
constexpr float kLeastDetailShare = 0.3f;

// Every broken rule as one sentence naming the level; empty when the table keeps them all.
std::vector<std::string> checkSceneRules(const std::vector<LevelRecord>& levels);

}  // namespace sd::assets
