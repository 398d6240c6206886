// The picture themes. A theme paints the scenery behind the objects and says which objects stand
// where, in what sizes and colours. A level sets its theme out in a layout of its own and shows it
// in a light or season of its own (see level_designs.h); the theme as one level sets it is what
// the level's pictures are composed from.
#pragma once

#include "levels/props/prop.h"
#include "raster/random.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sd::assets {

constexpr int kPictureWidth = 1000;
constexpr int kPictureHeight = 780;

// How a level sets its theme's scenery out: the scene it makes of it, by name (a theme paints each
// of its scenes in a skeleton of its own: flower beds or a vegetable patch, a reef wall or a
// shipwreck), and where its parts lie, in picture pixels.
struct Layout {
    const char* name;
    float horizon;  // where the sky (or the wall) gives way to the ground (the floor, the table, the sea bed)
    float landmark;  // the x of the scenery's landmark: a path, a pond, a window, a gap in the skyline

    bool is(std::string_view scene) const { return scene == name; }
};

// The light and the season of a level's scenery. Indoor themes show it through their window and in
// the tint of their walls; the sea in the colour of its water.
enum class Variant { Morning, Noon, Sunset, Night, Autumn, Winter };
// The name the level table gives the variant ("morning", "sunset", ...).
const char* variantName(Variant variant);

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
    std::function<void(Painter&, Random&)> scenery;
    // Every kind of object the theme can hold; a level keeps those of its design.
    std::vector<Placement> placements;
    // How many objects the picture holds at least, the gaps filled with smaller ones.
    int objects = 30;
};

// The ink most themes outline in, and the deeper one of their night pictures.
constexpr Color kInk = Color::hex(0x2B3A67);
constexpr Color kNightInk = Color::hex(0x15142E);

// Colours that several themes dress their objects in.
inline const std::vector<Color> kLeafGreens = {Color::hex(0x6CC551), Color::hex(0x4FAE5A),
                                               Color::hex(0x8BD16A)};
inline const std::vector<Color> kFlowerColours = {Color::hex(0xFF8FB1), Color::hex(0xFFD45C),
                                                  Color::hex(0xB68CEB), Color::hex(0xFF6B6B),
                                                  Color::hex(0xFFFFFF)};
inline const std::vector<Color> kBright = {Color::hex(0xE9724C), Color::hex(0x4CC9A6), Color::hex(0xFFC857),
                                           Color::hex(0x5DA9E9), Color::hex(0xF67E9B)};
inline const std::vector<Color> kToys = {Color::hex(0xE94F4F), Color::hex(0x5DA9E9), Color::hex(0xFFC857),
                                         Color::hex(0x4CC9A6), Color::hex(0xB68CEB)};
inline const std::vector<Color> kCrockery = {Color::hex(0xE9724C), Color::hex(0x5DA9E9),
                                             Color::hex(0x4CC9A6), Color::hex(0xFFC857),
                                             Color::hex(0xF67E9B), Color::hex(0xFFFFFF)};

// Colours of the outdoor sky and of water.
constexpr Color kWhiteCloud = Color::hex(0xFFFFFF);
constexpr Color kSunYellow = Color::hex(0xFFD45C);
constexpr Color kSunRays = Color::hex(0xFFA94D);
constexpr Color kWater = Color::hex(0x5DB1E2);

// The theme called `name` set out in `layout` and shown in `variant`; every placement it has.
// Nothing for a name no theme has (a fault of the design that names it, which the generator reports).
std::optional<Theme> themeNamed(const std::string& name, const Layout& layout, Variant variant);

// The outdoor light of a variant: the sky from its top to the horizon, and the ground's grass.
struct Daylight {
    Color skyTop, skyBottom;
    Color grass, grassDeep;  // the lawn near the horizon and at the picture's foot
    Color hills;
    bool stars;  // a sky dark enough to show them
};
const Daylight& daylight(Variant variant);

// Scenery helpers shared by the themes.
constexpr float kWindowWidth = 260;
// Light lines on water are drawn this wide at least: thinner, they shimmer when the picture is shown
// small, differently in the two pictures.
constexpr float kWaveWidth = 5;
using SceneryPainter = void (*)(Painter&, Random&, const Layout&, Variant);
// The scenery painter bound to the level's layout and variant.
std::function<void(Painter&, Random&)> sceneryOf(SceneryPainter paint, const Layout& layout, Variant variant);
void paintSky(Painter& painter, Color top, Color bottom, float toY);
// The variant's sky down to `toY`, with stars when it is dark.
void paintDaylightSky(Painter& painter, Random& random, Variant variant, float toY);
// A band of rolling hills along `baseY`, filled down to `bottomY`, with a soft outline.
void paintHills(Painter& painter, Random& random, float baseY, float bottomY, float amplitude, Color colour,
                Color ink);
// The ground from `top` to the picture's foot, in the variant's grass.
void paintLawn(Painter& painter, float top, Variant variant, Color ink);
// The span of the wall beside a window at `x`, on the wider side.
Span besideWindow(float x);
// A window onto the variant's sky, kWindowWidth wide, between `top` and `bottom`: a sun by day, a
// moon and stars by night.
void paintWindow(Painter& painter, Random& random, float x, float top, float bottom, Variant variant,
                 Color ink);
// A wall colour lit by the variant: cooler at night, warmer at sunset.
Color wallTint(Color wall, Variant variant);
// Soft scenery outline: the picture's ink, faded toward the colour it surrounds.
Color softInk(Color ink, Color fill);

}  // namespace sd::assets
