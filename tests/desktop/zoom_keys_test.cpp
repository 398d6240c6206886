// The zoom's keys on the real play screen, as the desktop and the browser hand them over: + and =
// zoom in, - zooms out and 0 goes back to the whole pictures, and no other key is theirs; under the
// pause pop-up, and once the level has ended, they leave the pictures as they are.
#include "platform/backends/common/zoom_keys.h"

#include <gtest/gtest.h>

#include "gameplay/game_play.h"
#include "menus/main_menu.h"
#include "menus/pause_screen.h"
#include "platform/scene/object.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

class ZoomKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.load("MainMenu"));
        game.behaviour<MainMenu>()->ChangeScene(1);
        game.wait(1);
        ASSERT_NE(board(), nullptr);
    }
    GamePlay* board() { return game.behaviour<GamePlay>(); }
    // Where the view settles after the key.
    float zoomAfter(char key, bool* wasZoomKey = nullptr) {
        bool taken = pressZoomKey(game.world(), key);
        if (wasZoomKey) *wasZoomKey = taken;
        game.wait(1);
        return board()->view().zoom;
    }
    TestGame game{SPOTDIFF_CONTENT_DIR, Screen{}, {{"level", 1}}};
};

TEST_F(ZoomKeysTest, ZoomInOutAndBackToTheWholePictures) {
    // From 1.5 x 1.5: one more step in, one out, or the whole pictures.
    struct {
        char key;
        bool zoomKey;
        float zoom;
    } const cases[] = {{'+', true, 3.375f}, {'=', true, 3.375f}, {'-', true, 1.5f},
                       {'0', true, 1},      {'a', false, 2.25f}, {'\0', false, 2.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("key '") + c.key + "'");
        zoomAfter('0');
        zoomAfter('+');
        ASSERT_FLOAT_EQ(zoomAfter('+'), 2.25f);
        bool zoomKey = false;
        EXPECT_NEAR(zoomAfter(c.key, &zoomKey), c.zoom, 1e-3f);
        EXPECT_EQ(zoomKey, c.zoomKey);
    }
}

TEST_F(ZoomKeysTest, LeaveThePicturesAloneUnderThePauseAndOnceTheLevelHasEnded) {
    ASSERT_FLOAT_EQ(zoomAfter('+'), 1.5f);
    board()->ShowPauseMenu();
    game.wait(1.5f);
    EXPECT_FLOAT_EQ(zoomAfter('+'), 1.5f) << "paused";
    EXPECT_FLOAT_EQ(zoomAfter('0'), 1.5f) << "paused";
    game.find("PausePanel")->get<PauseScreen>()->ClosePopUp();
    game.wait(1.5f);
    ASSERT_FLOAT_EQ(zoomAfter('+'), 2.25f) << "playing on";
    board()->TimeCompletedPopUp();
    ASSERT_TRUE(board()->levelEnded());
    EXPECT_FLOAT_EQ(zoomAfter('+'), 1) << "the level over, the pictures whole again";
}

}  // namespace
}  // namespace sd::test
