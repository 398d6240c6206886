// The rules every level must keep, checked on the pictures as stored: whatever differs lies inside
// one of the five difference areas, each area holds a change a player can see (in colour, in
// greyscale and with each kind of colour blindness, at full size and on the smallest phone), the
// five are alike in how plainly they show, and the areas are finger-sized, inside the picture and apart from each other. Over the levels,
// the differences grow harder to see. An area is the tap target the game places: a box, one
// picture pixel per canvas unit.
#pragma once

#include "platform/draw/rasterizer.h"

#include <optional>
#include <string>
#include <vector>

namespace sd::assets {

struct DifferenceArea {
    float x = 0;  // centre in picture pixels, origin top left, y down
    float y = 0;
    float width = 0;
    float height = 0;
};

struct CheckRules {
    int areaCount = 5;
    float minSide = 150;             // the smallest tap target a finger hits without aiming
    float clearColourDistance = 48;  // RGB distance (0 to 441) of a pixel that differs clearly
    int minClearPixels = 300;
    float clearLumaStep = 64;  // greyscale step (0 to 255, so 25%) that shows without colour
    int minLumaPixels = 200;
    // Pixels that still differ clearly (by clearColourDistance) for a player with protanopia,
    // deuteranopia or tritanopia, each simulated.
    int minColourBlindPixels = 200;
    // On the phone (see phone_view.h): a region of about 2 mm on a side that visibly changes, and
    // no difference showing more than four times as plainly as another of its level.
    int minPhoneRegion = 12;
    // and of at least this many phone pixels in one piece, so that no change is only a scatter of specks
    int minPhoneCore = 64;
    float maxVisibilitySpread = 4;
    // What a change of some kinds must amount to: a move by a third of the object's own size, a
    // turn of 45 degrees, a recolour that changes the lightness (0 to 1) as well as the hue.
    float minMoveShare = 1.0f / 3;
    float minTurnDegrees = 45;
    float minRecolourLightness = 0.2f;
    // Over the levels: the median visibility of the last ten at most this share of the first ten's,
    // and no level easier than the one before by more than this many points of difficulty score (see
    // difficultyScore: 17 points let a level show its differences about a fifth more plainly).
    float maxLateShare = 0.75f;
    float maxEasierStep = 17;
};

// Whether the pixel (x, y) lies inside the area, measured at the pixel's centre.
bool covers(const DifferenceArea& area, int x, int y);
// Whether two areas share more than an edge.
bool overlap(const DifferenceArea& a, const DifferenceArea& b);
// Whether the two pictures' colours differ at (x, y): what the player could find there.
bool differsAt(const Canvas8& a, const Canvas8& b, int x, int y);

// Every broken rule as one sentence naming the area; empty when the pair is good.
std::vector<std::string> checkDifferences(const Canvas8& top, const Canvas8& bottom,
                                          const std::vector<DifferenceArea>& areas,
                                          const CheckRules& rules = {});

// Why a change of this kind ("moved", "turned", "recolour") by `amount` is too slight to see, or
// nothing; other kinds have no amount to judge.
std::optional<std::string> slightChange(const std::string& kind, float amount, const CheckRules& rules = {});

// The median of a level's visibilities (see phone_view.h): how plainly the level shows.
float levelVisibility(std::vector<int> visibility);

// How hard a level's differences are to see, from their visibilities (see phone_view.h): 100 times
// the natural logarithm of 1000 phone pixels over their geometric mean, so that each point is about
// a hundredth fainter; a first level scores about 50, a last one about 150.
float difficultyScore(const std::vector<int>& visibility);

// Every broken rule of the levels' progression, given each level's visibilities in level order.
std::vector<std::string> checkProgression(const std::vector<std::vector<int>>& visibilityByLevel,
                                          const CheckRules& rules = {});

}  // namespace sd::assets
