// The picture themes. A theme paints the scenery behind the objects and says which objects stand
// where, in what sizes and colours; each level then composes its own picture from these rules.
#pragma once

#include "levels/prop.h"
#include "raster/random.h"

#include <vector>

namespace sd::assets {

constexpr int kPictureWidth = 1000;
constexpr int kPictureHeight = 780;

// A group of objects of one type: how many, where their anchors may lie, their sizes and colours.
struct Placement {
    PropType type;
    int layer;
    float xMin, xMax;
    float yMin, yMax;
    float sizeMin, sizeMax;
    int countMin, countMax;
    std::vector<Colour> mains;
    std::vector<Colour> accents;
};

struct Theme {
    const char* name;
    Ink ink;
    // Paints the scenery that never changes between the two pictures.
    void (*scenery)(Painter&, Random&);
    std::vector<Placement> placements;
    // How many objects the picture holds at least, the gaps filled with smaller ones; fewer where
    // a busy scenery would make the pictures too large to download.
    int objects = 30;
};

// The themes in the order the levels cycle through them.
const std::vector<Theme>& themes();

// Scenery helpers shared by the themes.
void paintSky(Painter& painter, Colour top, Colour bottom, float toY);
// A band of rolling hills along `baseY`, filled down to `bottomY`, with a soft outline.
void paintHills(Painter& painter, Random& random, float baseY, float bottomY, float amplitude, Colour colour,
                Colour ink);
// Soft scenery outline: the picture's ink, faded toward the colour it surrounds.
Colour softInk(Colour ink, Colour fill);

} // namespace sd::assets
