// The rules every level pair must keep, checked on the pictures as stored: whatever differs lies
// inside one of the five difference areas, each area holds a change a player can see (in colour and
// in greyscale), and the areas are finger-sized, inside the picture and apart from each other.
#pragma once

#include "raster/bitmap.h"

#include <string>
#include <vector>

namespace sd::assets {

struct DifferenceArea {
    float x = 0; // centre in picture pixels, origin top left, y down
    float y = 0;
    float radius = 0;
};

struct CheckRules {
    int areaCount = 5;
    float minRadius = 60;          // a tap target of 2 * 60 = 120 canvas units
    float clearColourDistance = 48; // RGB distance (0 to 441) of a pixel that differs clearly
    int minClearPixels = 300;
    float clearLumaStep = 64;       // greyscale step (0 to 255, so 25%) that shows without colour
    int minLumaPixels = 200;
};

// Whether the pixel (x, y) lies inside the area, measured at the pixel's centre.
bool covers(const DifferenceArea& area, int x, int y);

// Every broken rule as one sentence naming the area; empty when the pair is good.
std::vector<std::string> checkDifferences(const Bitmap& top, const Bitmap& bottom,
                                          const std::vector<DifferenceArea>& areas, const CheckRules& rules = {});

} // namespace sd::assets
