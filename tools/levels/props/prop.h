// The objects that make up a level picture. Every object is drawn by one function in a local space
// where it stands 100 units tall on its anchor (the middle of its base at (0, 0), y pointing down,
// so the object spans y from -100 to 0); the prop's size scales that to pixels.
#pragma once

#include "raster/color_mix.h"
#include "raster/painter.h"

#include <algorithm>
#include <iterator>

namespace sd::assets {

enum class PropType {
    // sky and air
    Cloud,
    Sun,
    Moon,
    Star,
    Bird,
    Butterfly,
    Ufo,
    Balloon,
    // plants and ground
    RoundTree,
    Pine,
    Bush,
    Flower,
    Tulip,
    Mushroom,
    Rock,
    Palm,
    Log,
    // animals
    Snail,
    Cat,
    Fox,
    Hedgehog,
    Owl,
    Rabbit,
    Duck,
    // sea
    Fish,
    Bubbles,
    Seaweed,
    Coral,
    Starfish,
    Shell,
    Chest,
    Jellyfish,
    Crab,
    Sailboat,
    // town
    House,
    Tower,
    Lamp,
    Mailbox,
    Car,
    Birdhouse,
    WateringCan,
    // kitchen
    Jar,
    Cup,
    Teapot,
    Plates,
    PottedPlant,
    Bottle,
    Apple,
    Clock,
    // beach and toys
    Umbrella,
    Ball,
    Sandcastle,
    Bucket,
    Blocks,
    Teddy,
    Rocket,
    Drum,
    Kite,
    // farmyard
    Cow,
    Pig,
    Hen,
    Haystack,
    Tractor,
    // tea table
    Cake,
    Candle,
    SugarBowl,
    Vase,
    CookiePlate,
    // kitchen
    Pan,
    Whisk,
    Toaster,
    // town and city
    Skyscraper,
    TrafficLight,
    StreetSign,
    Bench,
    Bus,
    // sea and shore
    Turtle,
    Octopus,
    Anchor,
    Submarine,
    Lifebuoy,
    Surfboard,
    // toy room
    Train,
    Robot,
    SpinningTop,
    // park pond
    Frog,
    LilyPad,
    Swan,
    // starry hill
    Tent,
    Campfire,
    Telescope,
    Comet,
    // forest
    Deer,
    Acorn,
    Stump,
    // garden
    Beehive,
    Wheelbarrow,
};
constexpr int kPropTypeCount = static_cast<int>(PropType::Wheelbarrow) + 1;  // follows the last kind

struct Prop {
    PropType type = PropType::Cloud;
    Vec2 at;           // the anchor in picture pixels
    float size = 100;  // height in pixels
    Color main;        // body colour
    Color accent;      // second colour: stripes, roofs, lids, spots
    bool mirrored = false;
    float turn = 0;  // degrees, clockwise on the picture, about the object's middle
    int detail = 0;  // a count the object shows: petals, windows, stripes, spots (see PropInfo)
    int layer = 1;   // 0 far, 1 middle, 2 near; far objects are drawn first
};

// How every object is outlined in one picture.
struct Ink {
    Color line;
    float width = 4;  // outline width in pixels of a full-size object
};

class Pen;

struct PropInfo {
    const char* name;
    void (*draw)(const Pen&, const Prop&);
    bool asymmetric;  // a mirrored copy looks different
    int detailMin;    // the counts the object can show; equal when it shows none
    int detailMax;
    float aspect;        // width / height, for spacing objects out
    bool round = false;  // looks much alike at any turn (a ball, a clock face)
};

const PropInfo& propInfo(PropType type);

// Whether the object hangs or moves freely, so that it may be seen turned: a fish, a kite, a balloon.
// A grounded thing turned would stand on its side.
bool turnsFreely(PropType type);
// Whether the object is one of the fillers of the sky (a cloud, a balloon, a bird, a star).
bool fillsTheSky(PropType type);

// How many of the `N` parts an object can show (candles, spots, cookies) its detail shows: the detail,
// kept within the parts drawn, so no count reaches past them.
template <typename Parts>
int partsShown(const Prop& prop, const Parts& parts) {
    return std::clamp(prop.detail, 0, static_cast<int>(std::size(parts)));
}

// Draws the prop (or, on a measuring painter, records where it would be drawn).
void drawProp(Painter& painter, const Prop& prop, const Ink& ink);

}  // namespace sd::assets
