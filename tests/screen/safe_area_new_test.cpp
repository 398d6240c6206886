// Fitting a full-screen panel into the screen's safe area: anchors from the area, a refit only when
// the area changes, the per-axis opt-outs, the simulated notched phones, and the screens that give
// nothing to fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"
#include "screen/safe_area_new.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

// The scene under test: a canvas with one child, "Safe", whose anchors start at 0 and 1 and so
// span the whole canvas. Any other anchors seen later come from the fitter or from the test
// itself.
std::string safeScene(bool conformX, bool conformY) {
    return R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}],
   "children": [{"name": "Safe", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
       {"type": "SafeAreaNew", "ConformX": )" +
           std::string(conformX ? "true" : "false") + R"(, "ConformY": )" +
           std::string(conformY ? "true" : "false") + R"(}]}]}]})";
}

// Holds one game on a scene written for the test. open() loads it and with that makes the first
// fit, so a test sets SafeAreaNew::Sim before open(); frameOn() then changes the screen of the
// running game.
class SafeAreaTest : public ::testing::Test {
protected:
    // Sim is static and outlives the game, so a simulated phone left set would change the tests
    // that run after this one.
    void TearDown() override { SafeAreaNew::Sim = SafeAreaNew::SimDevice::None; }
    void open(Screen screen, bool conformX = true, bool conformY = true) {
        content.file("build.json", R"({"scenes": ["Safe"]})")
            .file("scenes/Safe.json", safeScene(conformX, conformY));
        game = std::make_unique<TestGame>(content.dir(), screen);
        ASSERT_TRUE(game->load("Safe"));
    }
    // One frame on another screen (a rotation, a new safe area).
    void frameOn(Screen screen) {
        game->world().setScreen(screen);
        game->app().frame(TestGame::kFrame);
    }
    RectTransform& panel() { return *game->find("Canvas/Safe")->rect(); }
    SafeAreaNew& fitter() { return *game->find("Canvas/Safe")->get<SafeAreaNew>(); }
    // A fit logs one line, so the lines count the fits. The "Safe area not applied" line begins
    // differently and is left out.
    int fits() const {
        const auto& lines = game->lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("info New safe area applied to ", 0) == 0;
        }));
    }
    void expectAnchors(Vec2 min, Vec2 max) {
        EXPECT_NEAR(panel().anchorMin.x, min.x, 1e-6f);
        EXPECT_NEAR(panel().anchorMin.y, min.y, 1e-6f);
        EXPECT_NEAR(panel().anchorMax.x, max.x, 1e-6f);
        EXPECT_NEAR(panel().anchorMax.y, max.y, 1e-6f);
    }
    // Declared before the game so that it is destroyed after it: the content folder outlives the
    // game that reads from it.
    TempContent content;
    std::unique_ptr<TestGame> game;
};

TEST_F(SafeAreaTest, TheFirstFitSetsTheAnchorsAndLogsOneLine) {
    open(Screen{1080, 1920, {0, 60, 1080, 1800}, false});
    // The area ends at 60 + 1800 = 1860, so the anchors are 60 / 1920 = 0.03125 and 1860 / 1920 =
    // 0.96875.
    expectAnchors({0, 60.0f / 1920}, {1, 1860.0f / 1920});
    EXPECT_TRUE(game->saw(
        "info New safe area applied to Safe: x=0, y=60, w=1080, h=1800 on full extents w=1080, h=1920"));
    EXPECT_EQ(fits(), 1);
}

TEST_F(SafeAreaTest, AnUnchangedAreaWritesAndLogsNothing) {
    open(Screen{1080, 1920, {0, 60, 1080, 1800}, false});
    panel().setAnchorMin({0.25f, 0.25f});  // a fit would put it back
    game->frames(10);
    EXPECT_EQ(panel().anchorMin, (Vec2{0.25f, 0.25f}));
    EXPECT_EQ(fits(), 1);
}

TEST_F(SafeAreaTest, ARotationRefitsThePanelInTheFirstFrameThatReadsTheNewArea) {
    open(Screen{1080, 1920, {0, 60, 1080, 1800}, false});
    frameOn(Screen{1920, 1080, {132, 0, 1656, 1080}, false});
    // The right edge is 132 + 1656 = 1788 of 1920. The height is covered in full, so the y anchors
    // go back to 0 and 1.
    expectAnchors({132.0f / 1920, 0}, {1788.0f / 1920, 1});
    EXPECT_TRUE(game->saw(
        "info New safe area applied to Safe: x=132, y=0, w=1656, h=1080 on full extents w=1920, h=1080"));
    EXPECT_EQ(fits(), 2);
}

// One pair of opt-outs with the anchors and the log line it must give. The line shows the area
// after an axis has been widened, not the one the screen reported.
struct ConformCase {
    bool conformX, conformY;
    Vec2 min, max;
    const char* line;
};

class SafeAreaConformTest : public SafeAreaTest, public ::testing::WithParamInterface<ConformCase> {};

TEST_P(SafeAreaConformTest, AnAxisThatDoesNotConformSpansTheWholeScreen) {
    const ConformCase& c = GetParam();
    // On x the area runs from 100 to 900 of 1000, anchors 0.1 and 0.9; on y from 80 to 1880 of
    // 2000, anchors 0.04 and 0.94. An axis that opts out gets 0 and 1 instead.
    open(Screen{1000, 2000, {100, 80, 800, 1800}, false}, c.conformX, c.conformY);
    expectAnchors(c.min, c.max);
    EXPECT_TRUE(game->saw(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, SafeAreaConformTest,
    ::testing::Values(
        ConformCase{
            true,
            true,
            {0.1f, 0.04f},
            {0.9f, 0.94f},
            "info New safe area applied to Safe: x=100, y=80, w=800, h=1800 on full extents w=1000, h=2000"},
        ConformCase{
            false,
            true,
            {0, 0.04f},
            {1, 0.94f},
            "info New safe area applied to Safe: x=0, y=80, w=1000, h=1800 on full extents w=1000, h=2000"},
        ConformCase{
            true,
            false,
            {0.1f, 0},
            {0.9f, 1},
            "info New safe area applied to Safe: x=100, y=0, w=800, h=2000 on full extents w=1000, h=2000"},
        ConformCase{
            false,
            false,
            {0, 0},
            {1, 1},
            "info New safe area applied to Safe: x=0, y=0, w=1000, h=2000 on full extents w=1000, h=2000"}),
    [](const auto& info) {
        // GoogleTest needs a unique name for each case; these come out as XY, NoXY, XNoY and
        // NoXNoY.
        return std::string(info.param.conformX ? "X" : "NoX") + (info.param.conformY ? "Y" : "NoY");
    });

TEST_F(SafeAreaTest, TurningConformOffShowsOnlyAtTheNextChangeOfTheArea) {
    open(Screen{1000, 2000, {100, 80, 800, 1800}, false});
    // Changing the flag alone starts no refit, so three frames later the anchors are still those
    // of the first fit.
    fitter().ConformX = false;
    game->frames(3);
    expectAnchors({0.1f, 0.04f}, {0.9f, 0.94f});
    EXPECT_EQ(fitter().LastSafeArea, (Rect{100, 80, 800, 1800}));
    frameOn(Screen{1000, 2000, {100, 100, 800, 1700}, false});
    // The new area makes the fitter read the flag: x now spans the screen, and y runs from 100 /
    // 2000 = 0.05 to 1800 / 2000 = 0.9.
    expectAnchors({0, 0.05f}, {1, 0.9f});
    // The remembered area is the one the screen reported, with x still at 100, although the panel
    // ignores it on that axis.
    EXPECT_EQ(fitter().LastSafeArea, (Rect{100, 100, 800, 1700}));
}

struct SimCase {
    SafeAreaNew::SimDevice device;
    int width, height;
    Vec2 min, max;
};

class SafeAreaSimTest : public SafeAreaTest, public ::testing::WithParamInterface<SimCase> {};

TEST_P(SafeAreaSimTest, TheEditorStandsInTheSimulatedPhonesArea) {
    const SimCase& c = GetParam();
    SafeAreaNew::Sim = c.device;
    // The last field marks the screen as the editor's. Its own safe area is the full screen, so
    // any inset in the anchors comes from the simulation.
    open(Screen{c.width, c.height, {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}, true});
    expectAnchors(c.min, c.max);
}

using Sim = SafeAreaNew::SimDevice;
// The upright iPhone X case is 102 / 2436 = 0.0418719 and (102 + 2202) / 2436 = 0.9458128. The
// simulated areas are fractions of the screen, which is why the square one gets the same anchors
// as the 2436 by 1125 one.
INSTANTIATE_TEST_SUITE_P(
    Devices, SafeAreaSimTest,
    ::testing::Values(SimCase{Sim::iPhoneX, 1125, 2436, {0, 0.0418719f}, {1, 0.9458128f}},
                      SimCase{Sim::iPhoneX, 2436, 1125, {0.0541872f, 0.056f}, {0.9458128f, 1}},
                      SimCase{Sim::iPhoneXsMax, 1242, 2688, {0, 0.0379464f}, {1, 0.9508929f}},
                      SimCase{Sim::iPhoneXsMax, 2688, 1242, {0.0491071f, 0.0507246f}, {0.9508929f, 1}},
                      // A square screen counts as landscape.
                      SimCase{Sim::iPhoneX, 1000, 1000, {0.0541872f, 0.056f}, {0.9458128f, 1}}),
    [](const auto& info) {
        const SimCase& c = info.param;
        // The size in the name keeps the cases of one device apart. Any device other than iPhoneX
        // is named iPhoneXsMax here, so a third one needs a name of its own.
        return std::string(c.device == Sim::iPhoneX ? "iPhoneX" : "iPhoneXsMax") + "_" +
               std::to_string(c.width) + "x" + std::to_string(c.height);
    });

TEST_F(SafeAreaTest, TheIPhoneXSimulationReadsAsTheNotchedPhonesArea) {
    SafeAreaNew::Sim = Sim::iPhoneX;
    open(Screen{1125, 2436, {0, 0, 1125, 2436}, true});
    const Rect& area = fitter().LastSafeArea;
    // In pixels, and the same area that the monkey's tall screen gives. Floats near 2202 lie about
    // 0.00024 apart, so the tolerance is wider than the one for anchors.
    EXPECT_NEAR(area.y, 102, 1e-3f);
    EXPECT_NEAR(area.width, 1125, 1e-3f);
    EXPECT_NEAR(area.height, 2202, 1e-3f);
    EXPECT_EQ(fits(), 1);
}

TEST_F(SafeAreaTest, OutsideTheEditorTheSimulationIsIgnored) {
    // The same phone and size as in the test above; only the editor flag differs, and the full
    // screen is used.
    SafeAreaNew::Sim = Sim::iPhoneX;
    open(Screen{1125, 2436, {0, 0, 1125, 2436}, false});
    expectAnchors({0, 0}, {1, 1});
    EXPECT_EQ(fitter().LastSafeArea, (Rect{0, 0, 1125, 2436}));
}

TEST_F(SafeAreaTest, AScreenWithoutASizeLeavesTheAnchorsAsTheyWere) {
    open(Screen{1080, 1920, {0, 60, 1080, 1800}, false});
    // A width of 0 would make the x anchors 0 / 0, which is not a number, so the fit has to be
    // skipped and the anchors of the first fit kept.
    frameOn(Screen{0, 1920, {0, 60, 0, 1800}, false});
    expectAnchors({0, 60.0f / 1920}, {1, 1860.0f / 1920});
    EXPECT_TRUE(std::isfinite(panel().anchorMin.x) && std::isfinite(panel().anchorMax.x));
    EXPECT_TRUE(game->saw("info Safe area not applied to Safe: the screen has no size (w=0, h=1920)"));
    // The height is tried by itself too, since either side at 0 is enough to spoil a division. The
    // count below stays at the one fit made by open().
    frameOn(Screen{1080, 0, {0, 0, 1080, 0}, false});
    expectAnchors({0, 60.0f / 1920}, {1, 1860.0f / 1920});
    EXPECT_EQ(fits(), 1);
}

// Uses no fixture, as open() always writes a scene whose panel has a RectTransform, the very thing
// that must be absent here.
TEST(SafeAreaSetUpTest, AnObjectWithoutAScreenRectangleIsReportedAndRemoved) {
    TempContent content;
    content.file("build.json", R"({"scenes": ["Safe"]})")
        .file("scenes/Safe.json",
              R"({"objects": [{"name": "Plain", "components": [{"type": "SafeAreaNew"}]}]})");
    TestGame game(content.dir(), Screen{1080, 1920, {0, 60, 1080, 1800}, false});
    ASSERT_TRUE(game.load("Safe"));
    EXPECT_TRUE(game.saw("error Cannot apply safe area - no RectTransform found on Plain"));
    // The whole object is gone once the scene has loaded, not just the fitter on it.
    EXPECT_EQ(game.find("Plain"), nullptr);
    EXPECT_EQ(game.count("error Cannot apply safe area - no RectTransform found on Plain"), 1);
}

}  // namespace
}  // namespace sd::test
