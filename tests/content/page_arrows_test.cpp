// The level select's two arrows, on upright and landscape screens: each points the way its press
// slides the pages, so the arrow pointing right brings the page that waits on the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menus/scroll_panel.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/content/shown_scene.h"

namespace sd::test {
namespace {

// The arrow button showing that picture, or null.
SceneObject* arrowShowing(TestGame& game, const std::string& sprite) {
    return game.world().forEachObject([&](SceneObject& object) {
        auto* image = object.get<Image>();
        return object.activeInHierarchy() && image && image->sprite && image->sprite->path == sprite;
    });
}

float centreX(const SceneObject& object) {
    Rect r = object.rect()->screenRect();
    return r.x + r.width / 2;
}

class PageArrows : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        game = showScene("MainMenu", GetParam());
        ASSERT_NE(game, nullptr);
        pages = game->behaviour<ScrollPanel>();
        ASSERT_NE(pages, nullptr);
        right = arrowShowing(*game, "UI/arrow_right");
        left = arrowShowing(*game, "UI/arrow_left");
        ASSERT_TRUE(right && left);
    }
    // Where page n stands across the screen, in pixels from the left edge.
    float pageX(int n) { return centreX(*game->find("Pages/Panel" + std::to_string(n))); }

    std::unique_ptr<TestGame> game;
    ScrollPanel* pages = nullptr;
    SceneObject* right = nullptr;
    SceneObject* left = nullptr;
};

TEST_P(PageArrows, TheRightArrowSitsRightOfTheLeftOne) { EXPECT_GT(centreX(*right), centreX(*left)); }

TEST_P(PageArrows, TheRightArrowBringsThePageOnTheRight) {
    ASSERT_EQ(pages->currentPage(), 1);
    float pageOneAt = pageX(1);
    EXPECT_GT(pageX(2), pageOneAt) << "page 2 waits on the right";
    game->tapObject(*right);
    game->wait(3);
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_NEAR(pageX(2), pageOneAt, 0.5f) << "page 2 has slid in from the right";
    EXPECT_LT(pageX(1), pageOneAt) << "page 1 has slid out to the left";
}

TEST_P(PageArrows, TheLeftArrowBringsThePageOnTheLeftBack) {
    game->tapObject(*right);
    game->wait(3);
    ASSERT_EQ(pages->currentPage(), 2);
    float pageTwoAt = pageX(2);
    game->tapObject(*left);
    game->wait(3);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_NEAR(pageX(1), pageTwoAt, 0.5f);
    EXPECT_GT(pageX(2), pageTwoAt) << "page 2 has gone back to the right";
}

// Every tap of an arrow moves a page, however soon after the last one it comes.
TEST_P(PageArrows, FourTapsOfTheRightArrowMoveFourPages) {
    for (float apart : {1.0f, 0.1f}) {
        auto fresh = showScene("MainMenu", GetParam());
        ScrollPanel* carousel = fresh->behaviour<ScrollPanel>();
        SceneObject* next = arrowShowing(*fresh, "UI/arrow_right");
        ASSERT_TRUE(carousel && next);
        for (int tap = 0; tap < 4; ++tap) {
            fresh->tapObject(*next);
            fresh->wait(apart);
        }
        fresh->wait(3);
        EXPECT_EQ(carousel->currentPage(), 5) << "taps " << apart << " s apart";
    }
}

// The seconds a slide of one page takes on a screen of that size.
float slideSeconds(ScreenSize size) {
    auto game = showScene("MainMenu", size);
    ScrollPanel* carousel = game->behaviour<ScrollPanel>();
    SceneObject* next = arrowShowing(*game, "UI/arrow_right");
    if (!carousel || !next) return 1e9f;
    game->tapObject(*next);
    int frames = 1;
    for (; carousel->bSwipeLeft && frames < 10000; ++frames) game->frames(1);
    return static_cast<float>(frames) * TestGame::kFrame;
}

// A turned screen slides its pages no slower than the same screen upright.
TEST_P(PageArrows, ASlideTakesNoLongerThanOnTheSameScreenUpright) {
    ScreenSize size = GetParam(),
               upright{std::min(size.width, size.height), std::max(size.width, size.height)};
    EXPECT_LE(slideSeconds(size), slideSeconds(upright) + TestGame::kFrame);
}

INSTANTIATE_TEST_SUITE_P(Screens, PageArrows,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1536, 2048},
                                           ScreenSize{1920, 1080}, ScreenSize{844, 390}, ScreenSize{390, 844},
                                           ScreenSize{2484, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return toString(info.param);
                         });

}  // namespace
}  // namespace sd::test
