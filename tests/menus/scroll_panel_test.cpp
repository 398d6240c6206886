// The level carousel: where the pages stand at the start and after every slide, which swipes and
// arrow presses start a slide, the arrival lines and pages recorded, and the "HOME_BUTTON" clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "menus/scroll_panel.h"
#include "platform/json/json_value.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"
#include "tests/menus/menu_fixture.h"

namespace sd::test {
namespace {

constexpr float kPageY = -40;         // panel1's height in the scene
// Page k stands at (k - current) * kPitch. Both factors are whole numbers that a float holds
// exactly, so the layout checks can compare without a tolerance.
constexpr float kPitch = 1080 + 150;  // a 1080-unit-wide canvas plus the gap

using Json = JsonValue;

Json component(const char* type) { return Json::object({{"type", type}}); }
Json rectangle(float width, float height) {
    return Json::object({{"type", "RectTransform"}, {"size", Json::array({width, height})}});
}
// Anchors at the parent's two corners with no extra size stretch the rectangle over the whole
// parent, so a page is as wide as the canvas.
Json fullRectangle() {
    return Json::object({{"type", "RectTransform"},
                         {"anchorMin", Json::array({0, 0})},
                         {"anchorMax", Json::array({1, 1})},
                         {"size", Json::array({0, 0})}});
}

// Page 1 stands at horizontal 0 and height kPageY and carries a level button; the scene leaves the
// others anywhere, for the set-up to place.
Json page(int n) {
    // Page 1 starts at (0, -40) and the others at (77, 0). 77 is no multiple of the 1230 pitch, so
    // a page that the set-up failed to place shows up in expectLayout.
    Json p = Json::object({{"name", "Page" + std::to_string(n)},
                           {"position", Json::array({n == 1 ? 0 : 77, n == 1 ? kPageY : 0})},
                           {"components", Json::array({fullRectangle()})}});
    // Only page 1 carries a button; the tests that press on a level button use it.
    if (n == 1)
        p["children"] = Json::array({Json::object(
            {{"name", "Level"},
             {"position", Json::array({0, 300})},
             {"components", Json::array({rectangle(200, 200), component("Image"), component("Button")})}})});
    return p;
}

// The scene's picture is neither the selected nor the unselected one, so a dot the carousel never
// touched fails expectDots. The dots stand 100 units apart, from -100 for the first to 300 for the
// fifth.
Json dot(int n) {
    Json image = Json::object({{"type", "Image"}, {"sprite", "dot_scene"}});
    return Json::object({{"name", "Dot" + std::to_string(n)},
                         {"position", Json::array({-200 + 100 * n, -800})},
                         {"components", Json::array({rectangle(40, 40), image})}});
}

// The click is bound by object, component and operation name, so a tap on the arrow runs the whole
// way from the button to the ScrollPanel method.
Json arrow(const char* name, float x, const char* operation) {
    Json call =
        Json::object({{"target", "Carousel"}, {"component", "ScrollPanel"}, {"operation", operation}});
    Json press = Json::object({{"type", "Button"}, {"onClick", Json::array({call})}});
    return Json::object({{"name", name},
                         {"position", Json::array({x, -800})},
                         {"components", Json::array({rectangle(100, 100), component("Image"), press})}});
}

// Builds the scene as JSON: the service objects, a canvas with dots, pages, arrows and a hidden
// pop-up, and a separate object holding the ScrollPanel. The paths given to the ScrollPanel must
// match the names that page() and dot() hand out.
std::string carouselScene() {
    Json pages = Json::array();
    Json children = Json::array();
    Json carousel = Json::object({{"type", "ScrollPanel"},
                                  {"canvas", "Canvas"},
                                  {"selectedDot", "dot_on"},
                                  {"unSelectedDot", "dot_off"}});
    for (int n = 1; n <= 5; ++n) {
        std::string k = std::to_string(n);
        pages.push_back(page(n));
        children.push_back(dot(n));
        // Paths start at the root object, and the pages sit one level deeper than the dots because
        // they share the parent "Pages".
        carousel["panel" + k] = "Canvas/Pages/Page" + k;
        carousel["dot" + k] = "Canvas/Dot" + k;
    }
    // Added after the loop, when the pages array holds all five.
    children.push_back(Json::object(
        {{"name", "Pages"}, {"components", Json::array({fullRectangle()})}, {"children", pages}}));
    children.push_back(arrow("Left", -450, "LeftArrow"));
    children.push_back(arrow("Right", 450, "RightArrow"));
    children.push_back(Json::object(
        {{"name", "PopUp"},
         {"active", false},
         {"components", Json::array({fullRectangle(), component("Image"), component("PopUp")})}}));
    // A match of 0 scales by width alone. On the 1080-pixel-wide screen that open() asks for, one
    // canvas unit is one pixel, which the swipe distances and kPitch both build on.
    Json scaler = Json::object({{"type", "CanvasScaler"},
                                {"referenceResolution", Json::array({1080, 1920})},
                                {"matchWidthOrHeight", 0}});
    Json canvas =
        Json::object({{"name", "Canvas"},
                      {"components", Json::array({component("RectTransform"), component("Canvas"), scaler})},
                      {"children", children}});
    Json carouselObject = Json::object({{"name", "Carousel"}, {"components", Json::array({carousel})}});
    return sceneWithServices(canvas.dump() + ",\n" + carouselObject.dump());
}

// The first level of each page, so the game controller opens the carousel there.
int firstLevelOf(int page) { return 6 * (page - 1) + 1; }

class ScrollPanelTest : public ::testing::Test {
protected:
    // The pictures are written before the game starts on the content. Without preferences the
    // carousel opens on page 1; a "level" entry chooses another page.
    void open(std::map<std::string, int> prefs = {}) {
        for (const char* name : {"dot_on", "dot_off", "dot_scene"}) writeSprite(content, name);
        game = makeGame(content, {{"MainMenu", carouselScene()}}, Screen{1080, 1920, {}, false},
                        std::move(prefs));
        ASSERT_TRUE(load(*game, "MainMenu"));
    }
    // Page 3, for instance, is opened with level 6 * 2 + 1 = 13.
    void openOn(int page) { open({{"level", firstLevelOf(page)}}); }
    ScrollPanel& carousel() { return *game->find("Carousel")->get<ScrollPanel>(); }
    SceneObject& panel(int k) { return *game->find("Canvas/Pages/Page" + std::to_string(k)); }
    bool sliding() { return carousel().bSwipeLeft || carousel().bSwipeRight; }

    // Press at one point and release at another in the next frame (pixels, origin lower left).
    void swipe(Vec2 from, Vec2 to) {
        game->pointerFrame({true, true, false, from});
        game->pointerFrame({false, false, true, to});
    }
    // 400 pixels is far beyond the shortest swipe of 50, and with no vertical part the direction
    // is never in doubt. The call runs two frames, and a slide it starts is still under way when
    // it returns.
    void swipeLeft() { swipe({800, 900}, {400, 900}); }
    void swipeRight() { swipe({400, 900}, {800, 900}); }
    // One frame of that time with the finger off the screen.
    void frame(float seconds) {
        // The empty pointer state keeps a press or release set for an earlier frame from being
        // read again in this one.
        game->world().setPointer({});
        game->app().frame(seconds);
    }
    // Frames of the given times, round and round, until the slide under way has arrived.
    void settle(const std::vector<float>& frameTimes = {TestGame::kFrame}) {
        // The limit of 1000 turns a slide that never ends into a failed assertion instead of a
        // hang. With no slide under way the loop is skipped and the check passes. A queued slide
        // keeps sliding() true, so this runs through that one as well; arrive() stops in between.
        for (int i = 0; sliding() && i < 1000; ++i) frame(frameTimes[i % frameTimes.size()]);
        ASSERT_FALSE(sliding());
    }
    // Frames until the slide under way arrives, whether another follows it or not; the page arrived on.
    int arrive() {
        // A queued slide starts on the arrival, so the swipe flags alone cannot show that a page
        // was reached. The change of the recorded page does, which works as long as the page
        // arrived on differs from the one recorded last.
        int before = recordedPage();
        for (int i = 0; sliding() && recordedPage() == before && i < 1000; ++i) game->frames(1);
        return recordedPage();
    }
    // With page 3 current, the five pages must stand at -2460, -1230, 0, 1230 and 2460, all at the
    // same height.
    void expectLayout(int page, float height) {
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(panel(k).localPosition().x, static_cast<float>(k - page) * kPitch) << "panel " << k;
            EXPECT_EQ(panel(k).localPosition().y, height) << "panel " << k;
        }
    }
    void expectDots(int page) {
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(game->find("Canvas/Dot" + std::to_string(k))->get<Image>()->sprite->path,
                      k == page ? "dot_on" : "dot_off")
                << "dot " << k;
    }
    // Pages count from 1, so 0 means that no arrival has been recorded yet.
    int recordedPage() { return game->prefs().getInt("CurrentPage", 0); }
    // Searching backwards from position 0 can match only at the start of the line. The swipe tests
    // use this to leave the logged magnitude's formatting out of the comparison.
    int countStartingWith(const std::string& prefix) const {
        const auto& lines = game->lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

    // Members are destroyed in reverse order, so the game ends before the content folder it runs
    // on. Keep content declared first.
    TempContent content;
    GamePtr game;
};

// ---- the start

TEST_F(ScrollPanelTest, TheSetUpLaysOutPageOneAtPanelOnesHeightThroughTheMainCamera) {
    open();
    const Canvas* canvas = game->find("Canvas")->get<Canvas>();
    EXPECT_EQ(canvas->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.get(), game->find("Main Camera"));
    // Despite its name the field holds the distance between pages, gap included: 1230, not 1080.
    EXPECT_EQ(carousel().parentCanvasWidth, kPitch);
    EXPECT_EQ(carousel().y, kPageY);
    expectLayout(1, kPageY);
    expectDots(1);
    EXPECT_EQ(carousel().currentPage(), 1);
    EXPECT_TRUE(game->saw("info Set Main Page Called"));
    EXPECT_TRUE(game->saw("info Page 1 Set"));
    // Opening shows a page but records none; recording belongs to the arrivals.
    EXPECT_EQ(recordedPage(), 0);
}

class ScrollPanelStartTest : public ScrollPanelTest, public ::testing::WithParamInterface<int> {};

// Pages 2 to 5 open at height 0, while page 1 opens at panel 1's own height, so page 1 is left to
// the test above.
TEST_P(ScrollPanelStartTest, OpensOnThePageOfTheHighestUnlockedLevelAtHeightZero) {
    const int start = GetParam();
    openOn(start);
    expectLayout(start, 0);
    expectDots(start);
    EXPECT_EQ(carousel().currentPage(), start);
    EXPECT_TRUE(game->saw("info Page " + std::to_string(start) + " Set"));
    EXPECT_EQ(recordedPage(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, ScrollPanelStartTest, ::testing::Values(2, 3, 4, 5),
                         [](const auto& info) { return "Page" + std::to_string(info.param); });

// The row opens at height 0 here. The arrival places the pages by the stored y, so the height
// changes to -40 with the first slide.
TEST_F(ScrollPanelTest, AfterTheFirstSlideFromPageThreeThePagesStandAtPanelOnesHeight) {
    openOn(3);
    swipeLeft();
    settle();
    expectLayout(4, kPageY);
}

// ---- swipes

TEST_F(ScrollPanelTest, AReleaseExactlyTheShortestSwipeAwayIsASwipe) {
    open();
    swipe({600, 900}, {550, 900});
    // The logged vector is release minus press: 550 - 600 = -50.
    EXPECT_EQ(countStartingWith("info Current Swipe :(-50.00, 0.00)Magnitude :"), 1);
    EXPECT_TRUE(game->saw("info left swipe"));
    EXPECT_TRUE(carousel().bSwipeLeft);
    // An accepted swipe is left normalised, so (-50, 0) has become (-1, 0).
    EXPECT_EQ(carousel().currentSwipe, (Vec2{-1, 0}));
}

// At 49.99 pixels the swipe is logged, but currentSwipe keeps its raw length: the length test
// comes before the normalising.
TEST_F(ScrollPanelTest, AReleaseAFractionShorterOnlyLogsItsSwipe) {
    open();
    swipe({600, 900}, {550.01f, 900});
    EXPECT_EQ(countStartingWith("info Current Swipe :(-49.99, 0.00)Magnitude :"), 1);
    EXPECT_FALSE(game->saw("info left swipe"));
    EXPECT_FALSE(sliding());
    EXPECT_FLOAT_EQ(carousel().currentSwipe.x, -49.99f);
}

struct DirectionCase {
    const char* name;
    Vec2 to;                             // from (600, 900)
    // Empty for the cases that are clearly on one side of the bound; their exact unit vector does
    // not matter.
    std::optional<float> exactVertical;  // the unit vector's vertical part, for the cases on the bound
    const char* line;                    // nullptr: nothing but the swipe's own line
};

class ScrollPanelDirectionTest : public ScrollPanelTest,
                                 public ::testing::WithParamInterface<DirectionCase> {};

// The bound is on the unit vector's vertical part, and the sine of 30 degrees is 0.5. A move of
// (-86.6, 49.9) has a vertical part of about 0.499 and slides; one of exactly 0.5 does not.
TEST_P(ScrollPanelDirectionTest, OnlySwipesLessThanThirtyDegreesFromHorizontalCount) {
    const DirectionCase& c = GetParam();
    const Vec2 from{600, 900};
    // Proves that the case really sits on the bound in float arithmetic. A rounding to just below
    // 0.5 would make it an accepted swipe and the test would examine the wrong side.
    if (c.exactVertical) {
        ASSERT_EQ((c.to - from).normalized().y, *c.exactVertical);
    }
    // Page 3 has a neighbour on both sides, so a slide that does not start was refused for its
    // direction and not for want of a page.
    openOn(3);
    swipe(from, c.to);
    // Both lines are checked in every case, so a swipe logged in the wrong direction fails too.
    // The null test must come first, since a std::string cannot be built from a null pointer.
    for (const char* line : {"info left swipe", "info right swipe"})
        EXPECT_EQ(game->saw(line), c.line && std::string(c.line) == line) << line;
    EXPECT_EQ(sliding(), c.line != nullptr);
}

// The 30-degree releases were found by search so that their unit vectors' vertical parts are
// exactly 0.5 in single precision.
INSTANTIATE_TEST_SUITE_P(
    Directions, ScrollPanelDirectionTest,
    ::testing::Values(DirectionCase{"Left", {400, 900}, {}, "info left swipe"},
                      DirectionCase{"Right", {800, 900}, {}, "info right swipe"},
                      DirectionCase{"LeftJustUnderThirtyDegrees", {513.4f, 949.9f}, {}, "info left swipe"},
                      DirectionCase{"RightJustUnderThirtyDegrees", {686.6f, 850.1f}, {}, "info right swipe"},
                      DirectionCase{"LeftUpAtThirtyDegrees", {513.397461f, 950}, 0.5f, nullptr},
                      DirectionCase{"LeftDownAtThirtyDegrees", {513.397461f, 850}, -0.5f, nullptr},
                      DirectionCase{"RightUpAtThirtyDegrees", {686.602539f, 950}, 0.5f, nullptr},
                      DirectionCase{"RightDownAtThirtyDegrees", {686.602539f, 850}, -0.5f, nullptr},
                      DirectionCase{"Up", {600, 1200}, {}, nullptr},
                      DirectionCase{"Down", {600, 600}, {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollPanelTest, ALeftSwipeOnTheLastPageOnlyLogs) {
    openOn(5);
    swipeLeft();
    // A few more frames show that the refused swipe was not queued to start late.
    game->frames(5);
    EXPECT_TRUE(game->saw("info left swipe"));
    EXPECT_FALSE(sliding());
    // Still height 0: without an arrival the opening height stays.
    expectLayout(5, 0);
}

TEST_F(ScrollPanelTest, ARightSwipeOnTheFirstPageOnlyLogs) {
    open();
    swipeRight();
    game->frames(5);
    EXPECT_TRUE(game->saw("info right swipe"));
    EXPECT_FALSE(sliding());
    expectLayout(1, kPageY);
}

// The slide under way goes on; the one asked for during it follows once it has arrived.
TEST_F(ScrollPanelTest, ASwipeDuringASlideIsLoggedAndSlidesOnceItHasArrived) {
    openOn(3);
    swipeLeft();
    ASSERT_TRUE(carousel().bSwipeLeft);
    // Two more frames pass here, and the left slide must outlast them for the checks below to mean
    // anything.
    swipeRight();
    EXPECT_TRUE(game->saw("info right swipe"));
    EXPECT_TRUE(carousel().bSwipeLeft);
    EXPECT_FALSE(carousel().bSwipeRight);
    // The recorded page goes from 0 to 4 and then from 4 to 3, so each arrival is a change that
    // arrive() can see.
    EXPECT_EQ(arrive(), 4);
    EXPECT_TRUE(carousel().bSwipeRight) << "the queued slide starts on the arrival";
    EXPECT_EQ(arrive(), 3);
    EXPECT_FALSE(sliding());
    expectLayout(3, kPageY);
}

TEST_F(ScrollPanelTest, APressAndAReleaseInOneFrameAreBothHandledPressFirst) {
    open();
    // Drops the set-up's lines, so that the count below covers this one frame.
    game->takeLines();
    game->pointerFrame({false, true, true, {300, 900}});
    std::vector<std::string> lines = game->takeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "info Get Mouse Button Down called");
    // A length of zero shows the release measured from this same frame's press. Handled the other
    // way round, it would be measured from whatever position was stored before.
    EXPECT_EQ(lines[1].rfind("info Current Swipe :(0.00, 0.00)Magnitude :", 0), 0u) << lines[1];
}

TEST_F(ScrollPanelTest, ADragThatStartsOnALevelButtonStillSlidesTheRow) {
    open();
    // The press goes to the middle of the button's rectangle on the screen, in the pixels the
    // pointer uses.
    Rect button = game->find("Canvas/Pages/Page1/Level")->rect()->screenRect();
    Vec2 onButton{button.x + button.width / 2, button.y + button.height / 2};
    swipe(onButton, {onButton.x - 300, onButton.y});
    EXPECT_TRUE(carousel().bSwipeLeft);
    EXPECT_EQ(carousel().firstPressPos, onButton);
}

// A pop-up over the carousel takes every swipe, also one that it is gone for by the release.
TEST_F(ScrollPanelTest, ASwipeAcrossAPopUpSlidesNothing) {
    open();
    SceneObject* popUp = game->find("Canvas/PopUp");
    popUp->setActive(true);
    swipeLeft();
    EXPECT_FALSE(sliding());
    // The press lands on the pop-up, which is gone by the release. The 400-pixel move must not
    // count, since the carousel was covered when it began.
    game->pointerFrame({true, true, false, {800, 900}});
    popUp->setActive(false);
    game->pointerFrame({false, false, true, {400, 900}});
    EXPECT_FALSE(sliding());
    // The reverse order: the press reaches the open carousel, but the pop-up stands over it at the
    // release.
    game->pointerFrame({true, true, false, {800, 900}});
    popUp->setActive(true);
    game->pointerFrame({false, false, true, {400, 900}});
    EXPECT_FALSE(sliding());
    popUp->setActive(false);
    // With the pop-up gone, an ordinary swipe works again, so the ignored ones left nothing
    // blocking behind.
    swipeLeft();
    EXPECT_TRUE(carousel().bSwipeLeft);
}

// ---- coming back from the mini games

TEST_F(ScrollPanelTest, TheFirstPressOffTheUiClearsHomeButtonAndSkipsThatFramesRelease) {
    open({{"HOME_BUTTON", 1}});
    // Press and release fall in one frame: the press clears the preference, and the release is
    // then passed over without a swipe line.
    game->pointerFrame({false, true, true, {800, 900}});
    EXPECT_TRUE(game->saw("info Came from Mini Games to Main Menu"));
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(game->prefs().getInt("HOME_BUTTON", -1), 0);
    EXPECT_EQ(countStartingWith("info Current Swipe :"), 0);
    // The press was recorded all the same: a release in a later frame is measured from it.
    game->pointerFrame({false, false, true, {500, 900}});
    // Measured from the press at 800 in the earlier frame: 500 - 800 = -300.
    EXPECT_EQ(countStartingWith("info Current Swipe :(-300.00, 0.00)"), 1);
    EXPECT_TRUE(carousel().bSwipeLeft);
    // Cleared once: the next press is an ordinary one.
    swipeRight();
    EXPECT_EQ(game->count("info Came from Mini Games to Main Menu"), 1);
}

TEST_F(ScrollPanelTest, APressOverTheUiLeavesHomeButtonAlone) {
    open({{"HOME_BUTTON", 1}});
    game->tapObject(*game->find("Canvas/Pages/Page1/Level"));
    EXPECT_FALSE(game->saw("info Came from Mini Games to Main Menu"));
    EXPECT_EQ(game->prefs().getInt("HOME_BUTTON", -1), 1);
}

// ---- slides and arrivals

struct FrameTimesCase {
    const char* name;
    std::vector<float> frameTimes;
};

class ScrollPanelArrivalTest : public ScrollPanelTest,
                               public ::testing::WithParamInterface<FrameTimesCase> {};

// Walks up to page 5 and back down to page 1, so errors left over from one slide would add up. The
// exact comparison passes only if every arrival sets the positions afresh instead of keeping where
// the last step ended.
TEST_P(ScrollPanelArrivalTest, EveryArrivalPlacesAllPagesExactlyInTheLayoutAtHeightY) {
    open();
    const std::vector<float>& times = GetParam().frameTimes;
    for (int page = 2; page <= 5; ++page) {
        swipeLeft();
        settle(times);
        expectLayout(page, kPageY);
        expectDots(page);
    }
    for (int page = 4; page >= 1; --page) {
        swipeRight();
        settle(times);
        expectLayout(page, kPageY);
        expectDots(page);
    }
}

// At 1920 canvas units a second, a 0.25 s frame moves the row 480 units and a 0.003 s frame about
// 6, so the row passes its goal by very different amounts.
INSTANTIATE_TEST_SUITE_P(FrameTimes, ScrollPanelArrivalTest,
                         ::testing::Values(FrameTimesCase{"Steady60", {1.0f / 60}},
                                           FrameTimesCase{"Steady30", {1.0f / 30}},
                                           FrameTimesCase{"Uneven", {0.016f, 0.05f, 0.003f, 0.033f, 0.1f}},
                                           FrameTimesCase{"Stutters", {0.25f, 0.01f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollPanelTest, ALongFrameOvershootsByLessThanItsStepAndTheNextFrameArrives) {
    open();
    swipeLeft();  // the release frame already moved the row one step
    const float before = panel(2).localPosition().x;
    // One second moves the row 1920 units, more than the whole pitch of 1230, so page 2 ends left
    // of the centre. The slide is still marked as under way, because the arrival is only handled
    // in the following frame.
    frame(1.0f);
    const float step = before - panel(2).localPosition().x;
    EXPECT_TRUE(carousel().bSwipeLeft);
    EXPECT_LT(panel(2).localPosition().x, 0);
    // Page 2 was still right of the centre before the frame, so it cannot have passed the centre
    // by a full step.
    EXPECT_GT(panel(2).localPosition().x, -step);
    game->frames(1);
    EXPECT_FALSE(sliding());
    expectLayout(2, kPageY);
}

TEST_F(ScrollPanelTest, TheRowMovesAtTheSpeedInWorldUnits) {
    open();
    swipeLeft();
    const float before = panel(3).localPosition().x;
    // Short enough to stay within the slide: 192 of the 1230 units. A longer frame could end in an
    // arrival, which would spoil the measurement.
    frame(0.1f);
    // One world unit is a tenth of the camera's 10-unit-high view: 192 canvas units of this canvas.
    EXPECT_NEAR(before - panel(3).localPosition().x, 10 * 0.1f * 192, 1e-2f);
}

TEST_F(ScrollPanelTest, EveryArrivalLogsItsLineAndRecordsItsPageAndOnlyArrivalsDo) {
    open();
    game->takeLines();
    std::vector<int> recorded;
    // Checks between swipe and arrival that the record still names the previous page, so a page
    // recorded at the start of a slide would be caught.
    auto slide = [&](bool left) {
        left ? swipeLeft() : swipeRight();
        EXPECT_EQ(recordedPage(), recorded.empty() ? 0 : recorded.back()) << "recorded before the arrival";
        settle();
        recorded.push_back(recordedPage());
    };
    for (int i = 0; i < 4; ++i) slide(true);
    for (int i = 0; i < 4; ++i) slide(false);
    EXPECT_EQ(recorded, (std::vector<int>{2, 3, 4, 5, 4, 3, 2, 1}));
    std::vector<std::string> arrivals;
    for (const std::string& line : game->lines())
        if (line.rfind("info Stop Moving", 0) == 0) arrivals.push_back(line);
    // The texts are compared whole and in order. Slides towards higher pages name just the new
    // page, while those back also carry an "onPanel" part.
    EXPECT_EQ(arrivals,
              (std::vector<std::string>{
                  "info Stop Moving Set Page 2", "info Stop Moving Set Page 3", "info Stop Moving Set Page 4",
                  "info Stop Moving Set Page 5", "info Stop Moving onPanel 5 Set Page 4",
                  "info Stop Moving onPanel 4 Set Page 3", "info Stop Moving onPanel 3 Set Page 2",
                  "info Stop Moving onPanel 1 Set Page 1"}));
}

// ---- the arrows: each slides wherever a swipe in its direction would

struct ArrowCase {
    int page;
    // The left arrow leads to the next page, as a left swipe does, so a slide from page 2 ends on
    // page 3.
    bool left;  // which arrow
    bool slides;
};

class ScrollPanelArrowTest : public ScrollPanelTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ScrollPanelArrowTest, AnArrowSlidesTowardsAPageThatExists) {
    const ArrowCase& c = GetParam();
    openOn(c.page);
    game->tapObject(*game->find(c.left ? "Canvas/Left" : "Canvas/Right"));
    EXPECT_TRUE(game->saw(c.left ? "info Left Arrow Clicked" : "info Right Arrow Clicked"));
    EXPECT_EQ(c.left ? carousel().bSwipeLeft : carousel().bSwipeRight, c.slides);
    // Returns at once for the two cases that stay put.
    settle();
    EXPECT_EQ(carousel().currentPage(), c.slides ? c.page + (c.left ? 1 : -1) : c.page);
}

// Each arrow from each page; only left on page 5 and right on page 1 have nowhere to go.
INSTANTIATE_TEST_SUITE_P(Arrows, ScrollPanelArrowTest,
                         ::testing::Values(ArrowCase{1, true, true}, ArrowCase{2, true, true},
                                           ArrowCase{3, true, true}, ArrowCase{4, true, true},
                                           ArrowCase{5, true, false}, ArrowCase{1, false, false},
                                           ArrowCase{2, false, true}, ArrowCase{3, false, true},
                                           ArrowCase{4, false, true}, ArrowCase{5, false, true}),
                         [](const auto& info) {
                             const ArrowCase& c = info.param;
                             // GoogleTest wants unique names of plain letters and digits, such as
                             // "LeftOnPage5StaysPut".
                             std::string arrow = c.left ? "Left" : "Right";
                             return arrow + "OnPage" + std::to_string(c.page) +
                                    (c.slides ? "Slides" : "StaysPut");
                         });

// Every press is answered in its order, and none leads past the last page.
TEST_F(ScrollPanelTest, ArrowsDuringASlideAreLoggedAndTakenInTurn) {
    openOn(3);
    carousel().LeftArrow();
    ASSERT_TRUE(carousel().bSwipeLeft);
    // These four presses come before another frame has run, so all of them wait behind the slide
    // from 3 to 4. Taken in turn they lead to 3, 4 and 5, and the last one finds no page 6.
    carousel().RightArrow();
    carousel().LeftArrow();
    carousel().LeftArrow();
    carousel().LeftArrow();
    EXPECT_EQ(game->count("info Left Arrow Clicked"), 4);
    EXPECT_TRUE(game->saw("info Right Arrow Clicked"));
    EXPECT_FALSE(carousel().bSwipeRight);
    std::vector<int> arrivals;
    // Room for six slides although four are expected, so a surplus one would appear in the list
    // and fail the comparison.
    for (int slide = 0; slide < 6 && sliding(); ++slide) arrivals.push_back(arrive());
    EXPECT_EQ(arrivals, (std::vector<int>{4, 3, 4, 5}));
    EXPECT_FALSE(sliding()) << "a press towards no page is dropped";
    expectLayout(5, kPageY);
}

}  // namespace
}  // namespace sd::test
