/*
 * Judges a pair of pictures against its difference areas, and the run of levels against each
 * other. checkDifferences needs pictures of one size; it then checks where the areas lie and what
 * the phone shows, and walks the full-size pixels once, crediting each differing pixel to an area
 * or counting it as stray. Every broken rule adds a sentence and the rest are still checked.
 * slightChange works from the recorded amount alone, without pixels. checkProgression takes the
 * visibilities of the levels and compares neighbours by difficultyScore, the two ends by
 * levelVisibility.
 */
#include "levels/checks/difference_check.h"

#include "levels/checks/phone_view.h"
#include "raster/color_mix.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <sstream>

namespace sd::assets {

namespace {

// The index counts from 0 and the position is the centre of the area, not its corner.
std::string describe(std::size_t index, const DifferenceArea& area) {
    std::ostringstream text;
    text << "area " << index << " at (" << area.x << ", " << area.y << ") " << area.width << " x "
         << area.height;
    return text.str();
}

// Straight-line distance in RGB. A change of 28 in all three channels gives about 48.5 and is
// clear by the default 48; a change of 27 gives about 46.8 and is not.
float colourDistance(const std::uint8_t* a, const std::uint8_t* b) {
    float dr = static_cast<float>(a[0]) - b[0], dg = static_cast<float>(a[1]) - b[1];
    float db = static_cast<float>(a[2]) - b[2];
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// Positions are centres, so half the size is taken off and added. An area 150 wide centred at x 75
// starts exactly at 0 and passes; centred at 70 it would start at -5 and be reported.
void checkPlacement(const Canvas8& picture, const std::vector<DifferenceArea>& areas, const CheckRules& rules,
                    std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const DifferenceArea& a = areas[i];
        if (a.width < rules.minSide || a.height < rules.minSide) {
            problems.push_back(describe(i, a) + ": smaller than the " + std::to_string(int(rules.minSide)) +
                               " px a finger needs");
        }
        if (a.x - a.width / 2 < 0 || a.y - a.height / 2 < 0 || a.x + a.width / 2 > picture.width ||
            a.y + a.height / 2 > picture.height) {
            problems.push_back(describe(i, a) + ": reaches outside the picture");
        }
        // Starting after i compares each pair once, so an overlap is reported once, under the
        // lower index.
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const DifferenceArea& b = areas[j];
            if (overlap(a, b)) problems.push_back(describe(i, a) + ": overlaps " + describe(j, b));
        }
    }
}

// Rounds to two decimals and drops trailing zeros: a third prints as 0.33, 4 as 4.
std::string figure(float value) {
    std::ostringstream text;
    text << std::round(value * 100) / 100;
    return text.str();
}

void checkOnPhone(const Canvas8& top, const Canvas8& bottom, const std::vector<DifferenceArea>& areas,
                  const CheckRules& rules, std::vector<std::string>& problems) {
    std::vector<PhoneFigures> figures = phoneFigures(top, bottom, areas);
    for (std::size_t k = 0; k < areas.size(); ++k) {
        const PhoneFigures& f = figures[k];
        if (std::min(f.regionWidth, f.regionHeight) < rules.minPhoneRegion) {
            problems.push_back(describe(k, areas[k]) + ": on the phone its largest visible change is " +
                               std::to_string(f.regionWidth) + " x " + std::to_string(f.regionHeight) +
                               " px, " + std::to_string(rules.minPhoneRegion) + " px a side needed");
        }
        // The box and the pixel count are separate tests, as a diagonal band can fill a wide box
        // with little in it: a 3 x 3 square swept from one corner of a 12 x 12 box to the other
        // covers only 54 px, under the default 64.
        if (f.core < rules.minPhoneCore) {
            problems.push_back(describe(k, areas[k]) + ": on the phone its largest visible change holds " +
                               std::to_string(f.core) + " px, " + std::to_string(rules.minPhoneCore) +
                               " needed");
        }
    }
    // Without areas there is no least or most, and the iterators below could not be dereferenced.
    if (figures.empty()) return;
    auto byVisibility = [](const PhoneFigures& a, const PhoneFigures& b) {
        return a.visibility < b.visibility;
    };
    auto [least, most] = std::minmax_element(figures.begin(), figures.end(), byVisibility);
    // A visibility of 0 counts as 1, so the limit never falls to 0. With the default spread of 4
    // and a faintest difference of 200 px, 800 px still passes and 801 px is reported.
    if (most->visibility > rules.maxVisibilitySpread * std::max(1, least->visibility)) {
        auto plain = static_cast<std::size_t>(most - figures.begin());
        auto faint = static_cast<std::size_t>(least - figures.begin());
        problems.push_back(describe(plain, areas[plain]) + " shows " + std::to_string(most->visibility) +
                           " px on the phone, " + describe(faint, areas[faint]) + " only " +
                           std::to_string(least->visibility) + ": more than " +
                           figure(rules.maxVisibilitySpread) + " times as plain");
    }
}

// How a player with each of the three kinds of dichromacy sees a colour: a linear map of the
// picture's red, green and blue (the simulation of complete protanopia, deuteranopia and tritanopia
// of Machado, Oliveira and Fernandes, 2009, applied to the stored values).
struct ColourVision {
    const char* name;
    // Rows are the red, green and blue that come out, columns those that go in. Each row sums to 1
    // within rounding, so greys stay as they are.
    float m[3][3];
};
constexpr ColourVision kDichromacies[] = {
    {"protanopia",
     {{0.152286f, 1.052583f, -0.204868f},
      {0.114503f, 0.786281f, 0.099216f},
      {-0.003882f, -0.048116f, 1.051998f}}},
    {"deuteranopia",
     {{0.367322f, 0.860646f, -0.227968f},
      {0.280085f, 0.672501f, 0.047413f},
      {-0.011820f, 0.042940f, 0.968881f}}},
    {"tritanopia",
     {{1.255528f, -0.076749f, -0.178779f},
      {-0.078411f, 0.930809f, 0.147602f},
      {0.004733f, 0.691367f, 0.303900f}}},
};
constexpr std::size_t kVisions = std::size(kDichromacies);

// The clamp is needed because some weights are negative or above 1: pure green (0, 255, 0) with
// protanopia comes to about (268, 201, -12) and is held to (255, 201, 0).
std::array<float, 3> seenWith(const ColourVision& vision, const std::uint8_t* rgb) {
    std::array<float, 3> out{};
    for (int c = 0; c < 3; ++c) {
        float v = vision.m[c][0] * rgb[0] + vision.m[c][1] * rgb[1] + vision.m[c][2] * rgb[2];
        out[static_cast<std::size_t>(c)] = std::clamp(v, 0.0f, 255.0f);
    }
    return out;
}

// Measured on the same scale as colourDistance, so clearColourDistance serves as the threshold for
// both.
float distanceSeenWith(const ColourVision& vision, const std::uint8_t* a, const std::uint8_t* b) {
    std::array<float, 3> p = seenWith(vision, a), q = seenWith(vision, b);
    float dr = p[0] - q[0], dg = p[1] - q[1], db = p[2] - q[2];
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// Counts for one area. The tests are independent, so one pixel may raise several counts or none.
struct AreaTally {
    int clear = 0;
    int luma = 0;
    std::array<int, kVisions> clearFor{};  // pixels that differ clearly with each dichromacy
};

}  // namespace

// Alpha is ignored, and a single step in one channel is enough, far below what counts as a clear
// difference.
bool differsAt(const Canvas8& a, const Canvas8& b, int x, int y) {
    const std::uint8_t* p = a.pixel(x, y);
    const std::uint8_t* q = b.pixel(x, y);
    return p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
}

bool covers(const DifferenceArea& area, int x, int y) {
    return std::fabs(x + 0.5f - area.x) <= area.width / 2 && std::fabs(y + 0.5f - area.y) <= area.height / 2;
}

// The boxes must overlap on both axes. The comparison is strict, so two areas 150 wide with
// centres 150 apart only touch and are allowed.
bool overlap(const DifferenceArea& a, const DifferenceArea& b) {
    return std::fabs(a.x - b.x) < (a.width + b.width) / 2 && std::fabs(a.y - b.y) < (a.height + b.height) / 2;
}

std::vector<std::string> checkDifferences(const Canvas8& top, const Canvas8& bottom,
                                          const std::vector<DifferenceArea>& areas, const CheckRules& rules) {
    std::vector<std::string> problems;
    if (top.width != bottom.width || top.height != bottom.height) {
        problems.push_back("the two pictures differ in size");
        return problems;
    }
    // A wrong number of areas is reported but does not stop the check, since everything below goes
    // by the size of the list.
    if (static_cast<int>(areas.size()) != rules.areaCount) {
        problems.push_back(std::to_string(areas.size()) + " difference areas instead of " +
                           std::to_string(rules.areaCount));
    }
    checkPlacement(top, areas, rules, problems);
    checkOnPhone(top, bottom, areas, rules, problems);

    std::vector<AreaTally> tallies(areas.size());
    int stray = 0;
    int strayX = 0, strayY = 0;
    for (int y = 0; y < top.height; ++y) {
        for (int x = 0; x < top.width; ++x) {
            if (!differsAt(top, bottom, x, y)) continue;
            const std::uint8_t* a = top.pixel(x, y);
            const std::uint8_t* b = bottom.pixel(x, y);
            // The first area that covers the pixel takes it, so where areas overlap the later one
            // gets no credit.
            std::size_t k = 0;
            while (k < areas.size() && !covers(areas[k], x, y)) ++k;
            if (k == areas.size()) {
                // Only the first stray pixel in row order keeps its position; the others just add
                // to the count. A single one is already a problem.
                if (stray++ == 0) {
                    strayX = x;
                    strayY = y;
                }
                continue;
            }
            tallies[k].clear += colourDistance(a, b) >= rules.clearColourDistance ? 1 : 0;
            tallies[k].luma +=
                std::fabs(luma(a[0], a[1], a[2]) - luma(b[0], b[1], b[2])) >= rules.clearLumaStep ? 1 : 0;
            for (std::size_t v = 0; v < kVisions; ++v) {
                tallies[k].clearFor[v] +=
                    distanceSeenWith(kDichromacies[v], a, b) >= rules.clearColourDistance ? 1 : 0;
            }
        }
    }
    if (stray > 0) {
        problems.push_back(std::to_string(stray) +
                           " differing pixels lie outside every area, the first at (" +
                           std::to_string(strayX) + ", " + std::to_string(strayY) + ")");
    }
    for (std::size_t k = 0; k < areas.size(); ++k) {
        if (tallies[k].clear < rules.minClearPixels) {
            problems.push_back(describe(k, areas[k]) + ": only " + std::to_string(tallies[k].clear) +
                               " pixels differ clearly, " + std::to_string(rules.minClearPixels) + " needed");
        }
        for (std::size_t v = 0; v < kVisions; ++v) {
            if (tallies[k].clearFor[v] < rules.minColourBlindPixels) {
                problems.push_back(describe(k, areas[k]) + ": only " +
                                   std::to_string(tallies[k].clearFor[v]) + " pixels differ clearly with " +
                                   kDichromacies[v].name + ", " + std::to_string(rules.minColourBlindPixels) +
                                   " needed");
            }
        }
        if (tallies[k].luma < rules.minLumaPixels) {
            problems.push_back(describe(k, areas[k]) + ": only " + std::to_string(tallies[k].luma) +
                               " pixels differ in greyscale, " + std::to_string(rules.minLumaPixels) +
                               " needed");
        }
    }
    return problems;
}

// Turns and recolours may go either way, so their sign is dropped: a turn of -50 degrees passes
// the default 45 and one of -30 does not. A move is compared as given.
std::optional<std::string> slightChange(const std::string& kind, float amount, const CheckRules& rules) {
    if (kind == "moved" && amount < rules.minMoveShare) {
        return "moved by " + figure(amount) + " of its size, " + figure(rules.minMoveShare) + " needed";
    }
    if (kind == "turned" && std::fabs(amount) < rules.minTurnDegrees) {
        return "turned by " + figure(amount) + " degrees, " + figure(rules.minTurnDegrees) + " needed";
    }
    if (kind == "recolour" && std::fabs(amount) < rules.minRecolourLightness) {
        return "recoloured with a lightness change of " + figure(amount) + ", " +
               figure(rules.minRecolourLightness) + " needed";
    }
    return std::nullopt;
}

// Takes a copy because it sorts. An even count averages the middle two: 300, 500, 200 and 400 give
// 350.
float levelVisibility(std::vector<int> visibility) {
    if (visibility.empty()) return 0;
    std::sort(visibility.begin(), visibility.end());
    std::size_t middle = visibility.size() / 2;
    return visibility.size() % 2 ? static_cast<float>(visibility[middle])
                                 : 0.5f * static_cast<float>(visibility[middle - 1] + visibility[middle]);
}

float difficultyScore(const std::vector<int>& visibility) {
    if (visibility.empty()) return 0;
    double logs = 0;
    // The logarithm of 0 is not finite, so an unseen difference counts as 1 px. Five differences
    // of 500 px score 100 x ln 2, about 69; above a geometric mean of 1000 px the score turns
    // negative.
    for (int v : visibility) logs += std::log(std::max(1, v));
    return static_cast<float>(100 * (std::log(1000.0) - logs / static_cast<double>(visibility.size())));
}

std::vector<std::string> checkProgression(const std::vector<std::vector<int>>& visibilityByLevel,
                                          const CheckRules& rules) {
    std::vector<std::string> problems;
    std::vector<float> scores;
    for (const std::vector<int>& visibility : visibilityByLevel)
        scores.push_back(difficultyScore(visibility));
    // Writing i + 1 < size keeps an empty list from wrapping the unsigned size. From 500 px to 590
    // px the score drops by about 16.6 and passes the default 17; to 600 px it drops by about 18.2
    // and is reported.
    for (std::size_t i = 0; i + 1 < scores.size(); ++i) {
        if (scores[i + 1] < scores[i] - rules.maxEasierStep) {
            problems.push_back("level " + std::to_string(i + 2) + " (difficulty score " +
                               figure(scores[i + 1]) + ") is easier than level " + std::to_string(i + 1) +
                               " (" + figure(scores[i]) + ") by more than " + figure(rules.maxEasierStep));
        }
    }
    std::size_t levelCount = visibilityByLevel.size();
    // Below twenty levels the first ten and the last ten would share some, so the ends are not
    // compared.
    if (levelCount >= 20) {
        std::vector<int> first, last;
        for (std::size_t i = 0; i < 10; ++i) {
            const std::vector<int>& early = visibilityByLevel[i];
            const std::vector<int>& late = visibilityByLevel[levelCount - 10 + i];
            first.insert(first.end(), early.begin(), early.end());
            last.insert(last.end(), late.begin(), late.end());
        }
        // The median is taken over all differences of the ten levels pooled, not over ten medians.
        // If the first ten give 400 px, the default share lets the last ten reach 300 px.
        float early = levelVisibility(first), late = levelVisibility(last);
        if (late > rules.maxLateShare * early) {
            problems.push_back("the last ten levels show their differences with a median of " + figure(late) +
                               " px, not clearly below the first ten's " + figure(early));
        }
    }
    return problems;
}

}  // namespace sd::assets
