/*
 * Holds the table of level designs and turns an entry into a theme ready for composing. The table
 * is constant, and its order is the level order. A design goes through three steps: its theme is
 * looked up by name with the layout and light applied, placements of kinds outside the design are
 * dropped, and the design's kinds left without a placement are reported. The generator picks one
 * design by index and runs it through these steps itself, refusing the level when a kind is
 * reported; the list of all themes runs each design through them and ignores the reports.
 */
#include "levels/level_designs.h"

#include <algorithm>

namespace sd::assets {

namespace {

using enum PropType;
using V = Variant;

// Level by level: the theme, its layout {scene, horizon, landmark}, the light, and the kinds of object.
// A theme comes back every twelve levels or so in another layout and light and with other objects.
// clang-format off
const std::vector<LevelDesign> kDesigns = {
    /*  1 */ {"garden", {"flower beds", 440, 280}, V::Morning,
              {Sun, Cloud, Butterfly, RoundTree, Bush, Birdhouse, Bench, Flower, Tulip, Mushroom, Snail,
               WateringCan}},
    /*  2 */ {"under the sea", {"reef wall", 660, 720}, V::Noon,
              {Jellyfish, Bubbles, Fish, Seaweed, Rock, Chest, Coral, Starfish, Shell, Crab}},
    /*  3 */ {"village street", {"high street", 560, 640}, V::Noon,
              {Sun, Cloud, Bird, Balloon, House, RoundTree, Lamp, Mailbox, Bench, Cat, Car}},
    /*  4 */ {"kitchen shelf", {"pantry shelves", 250, 780}, V::Morning,
              {Clock, Jar, Cup, Bottle, Teapot, PottedPlant, Apple, Plates, Toaster}},
    /*  5 */ {"forest", {"woodland trail", 470, 460}, V::Noon,
              {Cloud, Bird, Pine, RoundTree, Bush, Owl, Butterfly, Deer, Rabbit, Mushroom, Flower, Stump,
               Rock}},
    /*  6 */ {"city at night", {"skyline", 636, 500}, V::Night,
              {Moon, Star, Cloud, Ufo, Tower, Skyscraper, Lamp, TrafficLight, Cat, Car, Bus}},
    /*  7 */ {"beach", {"jetty", 470, 780}, V::Noon,
              {Sun, Cloud, Bird, Sailboat, Palm, Umbrella, Surfboard, Ball, Sandcastle, Bucket, Crab, Shell,
               Starfish}},
    /*  8 */ {"toy room", {"window wall", 544, 750}, V::Noon,
              {Star, Kite, Rocket, Teddy, Blocks, Ball, Drum, Car, Duck, Train, SpinningTop, Cat, PottedPlant, Clock}},
    /*  9 */ {"farmyard", {"duck pond", 508, 760}, V::Morning,
              {Sun, Cloud, Bird, House, RoundTree, Haystack, Cow, Pig, Hen, Duck, Apple, Flower}},
    /* 10 */ {"tea table", {"birthday party", 420, 220}, V::Noon,
              {Clock, PottedPlant, Bottle, Jar, Balloon, Teapot, Cake, Plates, Cup, Apple, Cat}},
    /* 11 */ {"park pond", {"boating pond", 380, 500}, V::Noon,
              {Cloud, Kite, Balloon, Butterfly, RoundTree, Lamp, Bush, Duck, Swan, LilyPad, Tulip, Flower,
               Snail}},
    /* 12 */ {"starry hill", {"hilltop camp", 620, 300}, V::Night,
              {Moon, Star, Comet, Ufo, Rocket, Pine, House, Tent, Campfire, Owl, Cat, Mushroom, Hedgehog}},
    /* 13 */ {"garden", {"vegetable patch", 500, 720}, V::Autumn,
              {Sun, Cloud, Bird, Balloon, RoundTree, Bush, Beehive, Flower, Mushroom, Cat, Rabbit, Hedgehog,
               Hen}},
    /* 14 */ {"under the sea", {"shipwreck", 620, 260}, V::Morning,
              {Jellyfish, Fish, Bubbles, Seaweed, Anchor, Chest, Coral, Starfish, Octopus, Shell}},
    /* 15 */ {"village street", {"market square", 520, 300}, V::Winter,
              {Cloud, Bird, Kite, House, Tower, Pine, Lamp, Mailbox, StreetSign, Cat, Car, Bus}},
    /* 16 */ {"kitchen shelf", {"stove and counter", 230, 240}, V::Noon,
              {Clock, Jar, Cup, Teapot, PottedPlant, Apple, Plates, Pan, Whisk}},
    /* 17 */ {"forest", {"forest stream", 430, 700}, V::Autumn,
              {Sun, Bird, Pine, RoundTree, Bush, Owl, Fox, Hedgehog, Mushroom, Acorn, Log, Rock}},
    /* 18 */ {"city at night", {"river bridge", 600, 220}, V::Sunset,
              {Star, Cloud, Comet, Balloon, Tower, Skyscraper, Lamp, StreetSign, Bench, Cat, Mailbox, Car}},
    /* 19 */ {"beach", {"lighthouse", 440, 250}, V::Sunset,
              {Sun, Cloud, Bird, Kite, Sailboat, Palm, Umbrella, Ball, Sandcastle, Bucket, Shell, Duck,
               Lifebuoy}},
    /* 20 */ {"toy room", {"play rug", 520, 260}, V::Night,
              {Star, Clock, Rocket, PottedPlant, Teddy, Blocks, Drum, Car, Cat, Robot, SpinningTop, Ball, Train, Duck, Kite}},
    /* 21 */ {"farmyard", {"red barn", 470, 250}, V::Autumn,
              {Sun, Cloud, Balloon, House, Pine, Birdhouse, Haystack, Tractor, Rabbit, Duck, Apple,
               WateringCan, Mushroom}},
    /* 22 */ {"tea table", {"tea party", 460, 760}, V::Morning,
              {Clock, Vase, Candle, Jar, Balloon, Teapot, Plates, Cup, SugarBowl, CookiePlate, Apple,
               Flower}},
    /* 23 */ {"park pond", {"footbridge", 420, 680}, V::Autumn,
              {Cloud, Sun, Balloon, RoundTree, Lamp, Bush, Bench, Duck, Sailboat, LilyPad, Frog, Flower,
               Snail, Rock}},
    /* 24 */ {"starry hill", {"lakeside", 600, 700}, V::Sunset,
              {Moon, Star, Ufo, Balloon, Pine, House, Telescope, Owl, Rabbit, Fox, Deer, Mushroom}},
    /* 25 */ {"garden", {"greenhouse", 470, 500}, V::Noon,
              {Sun, Cloud, Butterfly, RoundTree, Birdhouse, Bush, Tulip, Snail, WateringCan, Wheelbarrow,
               Frog, Acorn, Hedgehog, Rabbit}},
    /* 26 */ {"under the sea", {"kelp forest", 680, 420}, V::Night,
              {Jellyfish, Fish, Submarine, Turtle, Seaweed, Rock, Coral, Shell, Crab, Octopus}},
    /* 27 */ {"village street", {"canal side", 480, 420}, V::Autumn,
              {Sun, Cloud, Balloon, House, RoundTree, Pine, Lamp, TrafficLight, Bench, Cat, PottedPlant, Car,
               Ball}},
    /* 28 */ {"forest", {"snowy clearing", 500, 250}, V::Winter,
              {Cloud, Bird, Pine, Owl, Rabbit, Fox, Deer, Hedgehog, Tent, Campfire, Stump, Rock}},
    /* 29 */ {"beach", {"rock pools", 500, 600}, V::Morning,
              {Cloud, Bird, Kite, Sailboat, Palm, Umbrella, Ball, Sandcastle, Turtle, Crab, Starfish, Anchor,
               Campfire}},
    /* 30 */ {"farmyard", {"hay field", 530, 420}, V::Sunset,
              {Sun, Cloud, Bird, House, Pine, Haystack, Cow, Pig, Hen, Cat, Rabbit, Wheelbarrow}},
};
// clang-format on

}  // namespace

// Hands out the table itself, not a copy, so the reference and the designs in it stay valid while
// the program runs. The table is filled at start-up, so initialisers of globals in other source
// files must not call this. It does no range check: the generator compares its index with the size
// first, as index 30 is already past the thirty entries.
const std::vector<LevelDesign>& levelDesigns() { return kDesigns; }

// Narrows the named theme to the design's kinds. `missing` is only appended to, never cleared, so
// the caller passes an empty list to learn about this design alone. An unknown theme name returns
// before `missing` is touched, so an empty `missing` says nothing unless a theme came back too.
std::optional<Theme> designedTheme(const LevelDesign& design, std::vector<PropType>& missing) {
    std::optional<Theme> named = themeNamed(design.theme, design.layout, design.variant);
    if (!named) return std::nullopt;
    // A reference into `named`, not a copy: the erasing below must change the very theme that is
    // returned.
    Theme& theme = *named;
    // Goes by kind alone, so when a kind is in the design all of its placements stay. A garden
    // placement for a Hedgehog, say, would be dropped for level 1, whose list lacks it, and kept
    // for level 13.
    auto designed = [&](const Placement& p) {
        return std::find(design.kinds.begin(), design.kinds.end(), p.type) != design.kinds.end();
    };
    // The placements that remain keep their order.
    std::erase_if(theme.placements, [&](const Placement& p) { return !designed(p); });
    // The opposite check: one placement is enough for a kind to count as present. Kinds are
    // reported in the design's order, so the generator, which names only the front one in its
    // problem, names the first listed.
    for (PropType kind : design.kinds) {
        if (std::none_of(theme.placements.begin(), theme.placements.end(),
                         [kind](const Placement& p) { return p.type == kind; })) {
            missing.push_back(kind);
        }
    }
    return named;
}

// A design whose theme is not found is skipped without a gap, so entry i belongs to level i + 1
// only while every theme name in the table is known. Were level 3's skipped, entry 2 would hold
// level 4's.
std::vector<Theme> levelThemes() {
    std::vector<Theme> all;
    for (const LevelDesign& design : kDesigns) {
        // Fresh for each design and then dropped: a theme lacking some kinds still joins the list
        // here, whereas generateLevel turns it down.
        std::vector<PropType> missing;
        if (std::optional<Theme> theme = designedTheme(design, missing)) all.push_back(*theme);
    }
    return all;
}

}  // namespace sd::assets
