// The thirty level designs: every level a scene of its own, full of objects from edge to edge.
#include "levels/level_designs.h"

#include "levels/composition.h"
#include "levels/level_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace sd::assets {
namespace {

// Two levels of one theme share a layout when their horizons and landmarks lie this close.
constexpr float kSameHorizon = 30;
constexpr float kSameLandmark = 150;
constexpr int kLeastObjects = 30;
constexpr int kLeastPerQuarter = 3;
constexpr int kCompositions = 4;
// Of the scenery, the share that two levels' layouts of one theme paint differently at least.
constexpr double kLeastLayoutChange = 0.05;

std::string levelName(std::size_t index) { return "level " + std::to_string(index + 1); }

Theme themeOf(const LevelDesign& design) {
    std::vector<PropType> missing;
    return designedTheme(design, missing).value();
}

TEST(LevelDesigns, DesignOneSceneForEveryLevel) {
    EXPECT_EQ(levelDesigns().size(), std::size_t{kLevelCount});
}

TEST(LevelDesigns, PlaceOnlyKindsTheirThemeHasAPlaceFor) {
    for (std::size_t i = 0; i < levelDesigns().size(); ++i) {
        std::vector<PropType> missing;
        EXPECT_TRUE(designedTheme(levelDesigns()[i], missing).has_value()) << levelName(i);
        for (PropType kind : missing) ADD_FAILURE() << levelName(i) << ": " << propInfo(kind).name;
    }
}

TEST(LevelDesigns, NoTwoLevelsShareALayoutOrASetOfObjects) {
    const std::vector<LevelDesign>& designs = levelDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        for (std::size_t j = i + 1; j < designs.size(); ++j) {
            const LevelDesign& a = designs[i];
            const LevelDesign& b = designs[j];
            std::set<PropType> kindsA(a.kinds.begin(), a.kinds.end());
            std::set<PropType> kindsB(b.kinds.begin(), b.kinds.end());
            EXPECT_NE(kindsA, kindsB) << levelName(i) << " and " << levelName(j) << " hold the same objects";
            bool sameLayout = std::string(a.theme) == b.theme &&
                              std::fabs(a.layout.horizon - b.layout.horizon) < kSameHorizon &&
                              std::fabs(a.layout.landmark - b.layout.landmark) < kSameLandmark;
            EXPECT_FALSE(sameLayout) << levelName(i) << " and " << levelName(j) << " share a layout";
            if (std::string(a.theme) == b.theme) {
                EXPECT_NE(a.variant, b.variant)
                    << levelName(i) << " and " << levelName(j) << " share a light";
            }
        }
    }
}

// Balloons fly outdoors, or indoors at a party, never over a kitchen shelf or a quiet tea.
TEST(LevelDesigns, HoldBalloonsOnlyOutdoorsOrAtAParty) {
    const std::set<std::string> indoors = {"kitchen shelf", "toy room", "tea table"};
    for (std::size_t i = 0; i < levelDesigns().size(); ++i) {
        const LevelDesign& design = levelDesigns()[i];
        bool balloons =
            std::find(design.kinds.begin(), design.kinds.end(), PropType::Balloon) != design.kinds.end();
        bool party = std::string(design.layout.name).find("party") != std::string::npos;
        EXPECT_FALSE(balloons && indoors.count(design.theme) && !party)
            << levelName(i) << ", " << design.theme;
    }
}

// The share of the pixels where the two pictures differ.
double shareChanged(const Image& a, const Image& b) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) changed += a.sameAt(b, x, y) ? 0 : 1;
    }
    return static_cast<double>(changed) / (a.width() * a.height());
}

// A layout is no mere label: in one light, the scenery of two levels of a theme differs plainly.
TEST(LevelDesigns, PaintEachLayoutOfAThemeInAnotherScenery) {
    const std::vector<LevelDesign>& designs = levelDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        for (std::size_t j = i + 1; j < designs.size(); ++j) {
            if (std::string(designs[i].theme) != designs[j].theme) continue;
            Image a = paintScenery(themeNamed(designs[i].theme, designs[i].layout, Variant::Noon).value(), 1);
            Image b = paintScenery(themeNamed(designs[j].theme, designs[j].layout, Variant::Noon).value(), 1);
            EXPECT_GE(shareChanged(a, b), kLeastLayoutChange) << levelName(i) << " and " << levelName(j);
        }
    }
}

// Each quarter of the picture holds objects, so that the search covers the whole of it.
TEST(LevelDesigns, FillTheWholePictureWithAboutThirtyObjects) {
    for (std::size_t i = 0; i < levelDesigns().size(); ++i) {
        Theme theme = themeOf(levelDesigns()[i]);
        for (int seed = 0; seed < kCompositions; ++seed) {
            Random random(static_cast<std::uint64_t>(seed));
            std::vector<Prop> props = composeProps(theme, random);
            EXPECT_GE(props.size(), std::size_t{kLeastObjects}) << levelName(i) << ", composition " << seed;
            int quarters[2][2] = {{0, 0}, {0, 0}};
            for (const Prop& prop : props) {
                Vec2 centre = propBounds(prop, theme.ink).centre();
                ++quarters[centre.y >= kPictureHeight / 2][centre.x >= kPictureWidth / 2];
            }
            for (int row = 0; row < 2; ++row) {
                for (int column = 0; column < 2; ++column) {
                    EXPECT_GE(quarters[row][column], kLeastPerQuarter)
                        << levelName(i) << ", composition " << seed << ": the " << (row ? "lower " : "upper ")
                        << (column ? "right" : "left") << " quarter";
                }
            }
        }
    }
}

}  // namespace
}  // namespace sd::assets
