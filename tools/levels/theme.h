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

// Colours that several themes dress their objects in.
inline const std::vector<Colour> kLeafGreens = {Colour::hex(0x6CC551), Colour::hex(0x4FAE5A),
                                                Colour::hex(0x8BD16A)};
inline const std::vector<Colour> kFlowerColours = {Colour::hex(0xFF8FB1), Colour::hex(0xFFD45C),
                                                   Colour::hex(0xB68CEB), Colour::hex(0xFF6B6B),
                                                   Colour::hex(0xFFFFFF)};
inline const std::vector<Colour> kBright = {Colour::hex(0xE9724C), Colour::hex(0x4CC9A6),
                                            Colour::hex(0xFFC857), Colour::hex(0x5DA9E9),
                                            Colour::hex(0xF67E9B)};
inline const std::vector<Colour> kCrockery = {Colour::hex(0xE9724C), Colour::hex(0x5DA9E9),
                                              Colour::hex(0x4CC9A6), Colour::hex(0xFFC857),
                                              Colour::hex(0xF67E9B), Colour::hex(0xFFFFFF)};

// The themes in the order the levels cycle through them.
const std::vector<Theme>& themes();

// Scenery helpers shared by the themes.
void paintSky(Painter& painter, Colour top, Colour bottom, float toY);
// A band of rolling hills along `baseY`, filled down to `bottomY`, with a soft outline.
void paintHills(Painter& painter, Random& random, float baseY, float bottomY, float amplitude, Colour colour,
                Colour ink);
// Soft scenery outline: the picture's ink, faded toward the colour it surrounds.
Colour softInk(Colour ink, Colour fill);

}  // namespace sd::assets
