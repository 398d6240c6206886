// The rules every level pair must keep, checked on the pictures as stored: whatever differs lies
// inside one of the five difference areas, each area holds a change a player can see (in colour and
// in greyscale), and the areas are finger-sized, inside the picture and apart from each other.
// An area is the tap target the game places: a box, one picture pixel per canvas unit.
#pragma once

#include "raster/bitmap.h"

#include <string>
#include <vector>

namespace sd::assets {

struct DifferenceArea {
    float x = 0; // centre in picture pixels, origin top left, y down
    float y = 0;
    float width = 0;
    float height = 0;
};

struct CheckRules {
    int areaCount = 5;
    float minSide = 150;           // the smallest tap target a finger hits without aiming
    float clearColourDistance = 48; // RGB distance (0 to 441) of a pixel that differs clearly
    int minClearPixels = 300;
    float clearLumaStep = 64;       // greyscale step (0 to 255, so 25%) that shows without colour
    int minLumaPixels = 200;
};

// Whether the pixel (x, y) lies inside the area, measured at the pixel's centre.
bool covers(const DifferenceArea& area, int x, int y);
// Whether two areas share more than an edge.
bool overlap(const DifferenceArea& a, const DifferenceArea& b);

// Every broken rule as one sentence naming the area; empty when the pair is good.
std::vector<std::string> checkDifferences(const Bitmap& top, const Bitmap& bottom,
                                          const std::vector<DifferenceArea>& areas, const CheckRules& rules = {});

} // namespace sd::assets
