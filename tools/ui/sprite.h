// An interface sprite as the generator writes it: its name under sprites/UI, its picture and, for
// sprites the game stretches, the 9-slice borders written beside it as NAME.json.
#pragma once

#include "raster/image.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sd::assets::ui {

struct Sprite {
    std::string name;
    Image image;
    std::optional<std::array<int, 4>> border;  // left, bottom, right, top in pixels
};

// Every interface sprite, in a fixed order.
std::vector<Sprite> allSprites();

// The groups that allSprites() is made of.
void addBackgrounds(std::vector<Sprite>& sprites);
void addFrames(std::vector<Sprite>& sprites);
void addButtons(std::vector<Sprite>& sprites);
void addToggles(std::vector<Sprite>& sprites);
void addMarks(std::vector<Sprite>& sprites);
void addEffects(std::vector<Sprite>& sprites);
void addPictures(std::vector<Sprite>& sprites);

}  // namespace sd::assets::ui
