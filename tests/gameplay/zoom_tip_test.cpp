// The zoom's tip on the real play screen: the first level shows it to a player who has neither
// zoomed nor found a difference there yet, in the words of the player's hands, and it takes no tap;
// the first zoom, whichever way, or the first find puts it away for good, into the store that the
// next run starts from; a level that ends first only hides it. No other level shows it.
#include "gameplay/zoom_tip.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "gameplay/game_play.h"
#include "menus/main_menu.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

// The real game on a 1080 x 1920 phone, or on a desktop, whose player holds a mouse.
class Player : public TestGame {
public:
    Player(bool touch, std::map<std::string, int> prefs)
        : TestGame(SPOTDIFF_CONTENT_DIR, Screen{}, std::move(prefs)), touch_(touch) {}
    bool touchScreen() const override { return touch_; }

private:
    bool touch_;
};

Vec2 middleOf(const SceneObject& object) {
    Rect r = object.rect()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

PointerState finger(bool down, bool up, Vec2 at, std::optional<Vec2> second = {}) {
    PointerState pointer;
    pointer.held = !up;
    pointer.wentDown = down;
    pointer.wentUp = up;
    pointer.position = at;
    pointer.second = second;
    return pointer;
}

class ZoomTipTest : public ::testing::Test {
protected:
    // A run of the game on a store holding `prefs`, on the menu.
    void run(std::map<std::string, int> prefs, bool touch = true) {
        game = std::make_unique<Player>(touch, std::move(prefs));
        ASSERT_TRUE(game->start());
        ASSERT_TRUE(game->load("MainMenu"));
    }
    // The numbered level, as its tile in the menu starts it.
    void play(int level) {
        game->behaviour<MainMenu>()->ChangeScene(level);
        game->wait(1);
        ASSERT_NE(board(), nullptr);
    }
    GamePlay* board() { return game->behaviour<GamePlay>(); }
    SceneObject* tip() { return game->find("ZoomTip"); }
    bool tipShown() {
        SceneObject* shown = tip();
        return shown && shown->activeInHierarchy();
    }
    std::string tipText() {
        SceneObject* label = tip() ? tip()->findChild(ZoomTip::kLabel) : nullptr;
        return label ? label->get<Text>()->text : "";
    }

    std::unique_ptr<Player> game;
};

TEST_F(ZoomTipTest, TheFirstLevelShowsANewPlayerHowTheirHandsZoom) {
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch screen" : "mouse");
        run({{"level", 1}}, touch);
        play(1);
        EXPECT_TRUE(tipShown());
        EXPECT_EQ(tipText(), touch ? ZoomTip::kPinch : ZoomTip::kScroll);
    }
}

// On this screen's shape the tip lies over the bottom picture: a tap on it is the picture's.
TEST_F(ZoomTipTest, TakesNoTapAndAMissLeavesIt) {
    run({{"level", 1}});
    play(1);
    ASSERT_TRUE(tipShown());
    Rect picture = game->find("GamePlay/Bottom")->rect()->screenRect();
    Vec2 at = middleOf(*tip());
    ASSERT_TRUE(picture.contains(at));
    game->pointerFrame(finger(true, true, at));
    game->wait(static_cast<float>(GamePlay::kDoubleTapSeconds) + 0.1f);
    int misses = 0;
    for (const std::string& line : game->lines()) misses += line.rfind("info Wrong tap", 0) == 0;
    EXPECT_EQ(misses + board()->markCounter, 1) << "the tap reached neither a difference nor the picture";
    EXPECT_TRUE(tipShown());
}

struct Ending {
    const char* name;
    std::function<void(TestGame&, GamePlay&)> act;
    bool remembered;  // the tip has done its work: the next run does not show it
};
void PrintTo(const Ending& e, std::ostream* out) { *out << e.name; }

const Ending kEndings[] = {
    {"Pinch",
     [](TestGame& game, GamePlay& board) {
         Vec2 centre = middleOf(*board.topObject);
         game.pointerFrame(finger(true, false, centre - Vec2{100, 0}, centre + Vec2{100, 0}));
         game.pointerFrame(finger(false, false, centre - Vec2{150, 0}, centre + Vec2{150, 0}));
         game.pointerFrame(finger(false, false, centre - Vec2{200, 0}, centre + Vec2{200, 0}));
         game.pointerFrame(finger(false, true, centre - Vec2{200, 0}));
     },
     true},
    {"Wheel",
     [](TestGame& game, GamePlay& board) {
         PointerState turned;
         turned.position = middleOf(*board.topObject);
         turned.wheel = 1;
         game.pointerFrame(turned);
     },
     true},
    {"DoubleTap",
     [](TestGame& game, GamePlay& board) {
         Vec2 at = middleOf(*board.topObject);
         game.pointerFrame(finger(true, true, at));
         game.frames(3);
         game.pointerFrame(finger(true, true, at));
     },
     true},
    {"ZoomKey", [](TestGame&, GamePlay& board) { board.ZoomIn(); }, true},
    {"Find", [](TestGame& game, GamePlay&) { game.tapObject(*game.find("GamePlay/Top/Diff0")); }, true},
    {"TimeRunsOut",
     [](TestGame& game, GamePlay& board) {
         game.wait(GamePlay::kStartSeconds + 5);
         EXPECT_TRUE(board.levelEnded());
     },
     false},
};

class TipEndings : public ZoomTipTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TipEndings, GoForGoodOnlyOnceTheTipHasDoneItsWork) {
    run({{"level", 1}});
    play(1);
    ASSERT_TRUE(tipShown());
    GetParam().act(*game, *board());
    game->wait(0.5f);
    EXPECT_FALSE(tipShown());
    EXPECT_EQ(game->prefs().getInt(ZoomTip::kSeenKey, 0), GetParam().remembered ? 1 : 0);

    std::map<std::string, int> stored;
    for (const auto& [key, value] : game->prefs().entries()) stored[key] = value;
    run(stored);
    play(1);
    EXPECT_EQ(tipShown(), !GetParam().remembered) << "on the next run";
}

INSTANTIATE_TEST_SUITE_P(Table, TipEndings, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoomTipTest, NoOtherLevelNorThePuzzleOfTheDayShowsIt) {
    run({{"level", 30}});
    for (int level : {2, 30}) {
        play(level);
        EXPECT_FALSE(tipShown()) << "level " << level;
        ASSERT_TRUE(game->load("MainMenu"));
    }
    game->tapObject(*game->find("Daily"));
    game->wait(1);
    ASSERT_NE(board(), nullptr) << "no puzzle of the day";
    EXPECT_FALSE(tipShown()) << "the puzzle of the day";
}

}  // namespace
}  // namespace sd::test
