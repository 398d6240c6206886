// Every pop-up of the game takes every touch from the frame it opens: a tap on whatever lies
// behind it - a difference, an empty spot of a picture, the top bar's buttons, the level buttons,
// the arrows, the store link - reaches nothing and costs nothing, in the pop-up's first frame and
// after its opening, with a tap that presses and releases in one frame or over two; nor does a
// swipe across the settings pop-up slide the level pages. Played on the game's own scenes, upright
// and on its side, since it is the scenes' layout that decides what a backdrop covers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "gameplay/game_play.h"
#include "gameplay/missed_differences.h"
#include "menus/scroll_panel.h"
#include "platform/ads/simulated_advertising.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"
#include "tests/content/shown_scene.h"

namespace sd::test {
namespace {

enum class When { FirstFrame, AfterOpening };
enum class Tap { OneFrame, TwoFrames };
const char* name(When when) { return when == When::FirstFrame ? "FirstFrame" : "AfterOpening"; }
const char* name(Tap tap) { return tap == Tap::OneFrame ? "OneFrameTap" : "TwoFrameTap"; }
void PrintTo(When when, std::ostream* out) { *out << name(when); }
void PrintTo(Tap tap, std::ostream* out) { *out << name(tap); }

struct PopUpCase {
    const char* name;
    const char* root;  // the pop-up's root object
    bool onTheMenu;    // else over the play screen
    // Opens the pop-up; returns with it up, in the frame it opened.
    std::function<void(TestGame&)> open;
    // Runs before each tap, for a pop-up that a tap puts away (the missed-differences view): opens
    // it again if it is not up, saying whether it did.
    std::function<bool(TestGame&)> reopen = {};
};
void PrintTo(const PopUpCase& c, std::ostream* out) { *out << c.name; }

void runUntil(TestGame& game, const std::function<bool()>& done) {
    for (int i = 0; !done() && i < 600; ++i) game.frames(1);
    ASSERT_TRUE(done());
}

GamePlay& board(TestGame& game) { return *game.behaviour<GamePlay>(); }

void findAll(TestGame& game) {
    for (const ObjectRef& area : board(game).topMarks) area->get<Button>()->click();
}

void failLevel(TestGame& game) {
    board(game).seconds = 1;
    SceneObject* failed = board(game).LevelFailedPanel.get();
    runUntil(game, [&] { return failed->activeSelf(); });
}

bool showMissed(TestGame& game) {
    if (game.find("LevelFailedPanel")->get<MissedDifferences>()->showing()) return false;
    game.find("LevelFailedPanel/BG/Show")->get<Button>()->click();
    return true;
}

const std::vector<PopUpCase>& popUps() {
    static const std::vector<PopUpCase> cases = {
        {"Pause", "PausePanel", false, [](TestGame& game) { board(game).ShowPauseMenu(); }},
        {"LevelComplete", "LevelCompletedPanel", false,
         [](TestGame& game) {
             findAll(game);
             SceneObject* completed = board(game).LevelCompletedPanel.get();
             runUntil(game, [&] { return completed->activeSelf(); });
         }},
        {"LevelFailed", "LevelFailedPanel", false, failLevel},
        {"MissedDifferences", "LevelFailedPanel", false,
         [](TestGame& game) {
             failLevel(game);
             game.wait(1.5f);
             showMissed(game);
         },
         showMissed},
        {"Settings", "SettingsPanel", true,
         [](TestGame& game) { game.find("SettingsButton")->get<Button>()->click(); }},
    };
    return cases;
}

Vec2 middle(const SceneObject& o) {
    Rect r = o.rect()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// What a tap behind a pop-up could reach: on the play screen every difference area not yet found,
// a spot of the top picture on none of them, the pause and hint buttons; on the menu the first
// page's level buttons, the arrows, the store link and the settings button.
std::vector<Vec2> behind(TestGame& game, bool onTheMenu) {
    std::vector<Vec2> points;
    auto add = [&](const char* path) {
        if (SceneObject* o = game.find(path)) points.push_back(middle(*o));
    };
    if (onTheMenu) {
        for (int k = 1; k <= 6; ++k) add(("Level" + std::to_string(k)).c_str());
        for (const char* path : {"LeftArrow", "RightArrow", "MoreApps", "SettingsButton"}) add(path);
        return points;
    }
    GamePlay& play = board(game);
    for (const std::vector<ObjectRef>* areas : {&play.topMarks, &play.bottomMarks})
        for (const ObjectRef& area : *areas) points.push_back(middle(*area));
    Rect top = play.topObject->rect()->screenRect();
    points.push_back({top.x + 20, top.y + 20});
    add("TopPanel/Pause");
    add("TopPanel/Hint");
    return points;
}

// Everything a tap that got through would have changed.
struct Seen {
    std::string scene;
    int found, seconds, pauses, videos, addresses, wrongTaps, slides, clicks;
    friend bool operator==(const Seen&, const Seen&) = default;
};
void PrintTo(const Seen& s, std::ostream* out) {
    *out << s.scene << ", found " << s.found << ", " << s.seconds << " s, pauses " << s.pauses << ", videos "
         << s.videos << ", addresses " << s.addresses << ", wrong taps " << s.wrongTaps << ", slides "
         << s.slides << ", clicks " << s.clicks;
}

Seen seen(TestGame& game) {
    auto count = [&](const std::string& prefix) {
        int n = 0;
        for (const std::string& line : game.lines()) n += line.rfind(prefix, 0) == 0;
        return n;
    };
    Seen s{game.world().activeSceneName(),
           0,
           0,
           0,
           count("ads rewarded"),
           count("url "),
           count("audio start wrongSound"),
           0,
           count("audio start btnSound")};
    if (GamePlay* play = game.behaviour<GamePlay>()) {
        s.found = play->markCounter;
        s.seconds = play->seconds;
        s.pauses = play->pausePrefab->activeSelf();
    }
    if (ScrollPanel* pages = game.behaviour<ScrollPanel>())
        s.slides = pages->bSwipeLeft || pages->bSwipeRight || !pages->onPanel1;
    return s;
}

void tapAt(TestGame& game, Vec2 p, Tap tap) {
    if (tap == Tap::OneFrame) {
        game.pointerFrame({false, true, true, p});
    } else {
        game.pointerFrame({true, true, false, p});
        game.pointerFrame({false, false, true, p});
    }
}

using Case = std::tuple<PopUpCase, When, Tap, ScreenSize>;

class PopUpTouches : public ::testing::TestWithParam<Case> {};

TEST_P(PopUpTouches, ReachNothingBehindItAndCostNothing) {
    const auto& [popUp, when, tap, size] = GetParam();
    ScreenSize screen = size;
    std::unique_ptr<TestGame> game = showScene(popUp.onTheMenu ? "MainMenu" : playSceneFor(screen), screen);
    ASSERT_NE(game, nullptr);
    game->app().simulatedAds()->overrideReady(true);
    game->frames(1);
    std::vector<Vec2> points = behind(*game, popUp.onTheMenu);
    popUp.open(*game);
    SceneObject* root = game->find(popUp.root);
    ASSERT_TRUE(root && root->activeSelf());
    if (when == When::AfterOpening) game->wait(1.5f);
    // A point on the pop-up's own panel, at its full size, is a tap on the pop-up, not behind it.
    SceneObject* bg = root->findChild("BG");
    Rect shown = bg->rect()->screenRect();
    float grow = 1 / bg->localScale().x;
    Rect panel{shown.x + shown.width * (1 - grow) / 2, shown.y + shown.height * (1 - grow) / 2,
               shown.width * grow, shown.height * grow};
    Seen before = seen(*game);
    int tapped = 0, reopened = 0;
    for (Vec2 p : points) {
        if (!popUp.reopen && panel.contains(p)) continue;
        if (popUp.reopen && popUp.reopen(*game)) {
            ++reopened;
            if (when == When::AfterOpening) game->wait(0.5f);
        }
        tapAt(*game, p, tap);
        ++tapped;
        ASSERT_TRUE(root->activeSelf()) << "a tap at " << p.x << ", " << p.y << " closed the pop-up";
    }
    if (popUp.onTheMenu) {
        game->pointerFrame({true, true, false, {screen.width * 0.8f, screen.height * 0.5f}});
        game->pointerFrame({false, false, true, {screen.width * 0.2f, screen.height * 0.5f}});
    }
    game->frames(2);
    EXPECT_GT(tapped, 2);
    before.clicks += reopened;  // each "Show" clicks
    EXPECT_EQ(seen(*game), before);
    EXPECT_EQ(errorLines(*game), "");
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [popUp, when, tap, size] = info.param;
    return std::string(popUp.name) + "_" + name(when) + "_" + name(tap) + "_" + toString(size);
}

INSTANTIATE_TEST_SUITE_P(
    Game, PopUpTouches,
    ::testing::Combine(::testing::ValuesIn(popUps()), ::testing::Values(When::FirstFrame, When::AfterOpening),
                       ::testing::Values(Tap::OneFrame, Tap::TwoFrames),
                       ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1920, 1080})),
    caseName);

}  // namespace
}  // namespace sd::test
