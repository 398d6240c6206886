// The level select's two arrows, on upright and landscape screens: each points the way its press
// slides the pages, so the arrow pointing right brings the page that waits on the right.
#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Screens, PageArrows,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1536, 2048},
                                           ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return toString(info.param);
                         });

}  // namespace
}  // namespace sd::test
