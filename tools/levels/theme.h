// The picture themes. A theme paints the scenery behind the objects and says which objects stand
// where, in what sizes and colours; each level then composes its own picture from these rules.
#pragma once

#include "levels/prop.h"
#include "raster/random.h"

#include <vector>

namespace sd::assets {

constexpr int kPictureWidth = 1000;
constexpr int kPictureHeight = 780;

// The range a value is drawn from, both ends included.
struct Span {
    float min, max;
};
struct Count {
    int min, max;
};

// Where a group of objects of one type stands: how many, where their anchors may lie, their sizes.
struct Spread {
    PropType type;
    int layer;
    Span x;
    Span y;
    Span size;
    Count count;
};

// The colours a group of objects wears: each object one of each list.
struct Palette {
    std::vector<Color> mains;
    std::vector<Color> accents;
};

// A group of objects of one type; a row of a theme's table reads {{spread}, {palette}}.
struct Placement : Spread, Palette {};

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
inline const std::vector<Color> kLeafGreens = {Color::hex(0x6CC551), Color::hex(0x4FAE5A),
                                               Color::hex(0x8BD16A)};
inline const std::vector<Color> kFlowerColours = {Color::hex(0xFF8FB1), Color::hex(0xFFD45C),
                                                  Color::hex(0xB68CEB), Color::hex(0xFF6B6B),
                                                  Color::hex(0xFFFFFF)};
inline const std::vector<Color> kBright = {Color::hex(0xE9724C), Color::hex(0x4CC9A6), Color::hex(0xFFC857),
                                           Color::hex(0x5DA9E9), Color::hex(0xF67E9B)};
inline const std::vector<Color> kCrockery = {Color::hex(0xE9724C), Color::hex(0x5DA9E9),
                                             Color::hex(0x4CC9A6), Color::hex(0xFFC857),
                                             Color::hex(0xF67E9B), Color::hex(0xFFFFFF)};

// The themes in the order the levels cycle through them.
const std::vector<Theme>& themes();

// Scenery helpers shared by the themes.
void paintSky(Painter& painter, Color top, Color bottom, float toY);
// A band of rolling hills along `baseY`, filled down to `bottomY`, with a soft outline.
void paintHills(Painter& painter, Random& random, float baseY, float bottomY, float amplitude, Color colour,
                Color ink);
// Soft scenery outline: the picture's ink, faded toward the colour it surrounds.
Color softInk(Color ink, Color fill);

}  // namespace sd::assets
