// The effect routines: their phases, their exact end values, their first steps, and how they
// stop with the library's object.
#include <gtest/gtest.h>

#include "effects/coroutine_utility.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

const char* kScene = R"({"objects": [
    {"name": "Library", "components": [{"type": "CoroutineUtility"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
     "children": [{"name": "Box", "components": [{"type": "RectTransform", "size": [200, 200]},
                                                 {"type": "Image", "color": [1, 0, 0, 0.5]}]}]}]})";

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        content.file("build.json", R"({"scenes": ["Effects"]})").file("scenes/Effects.json", kScene);
        game = std::make_unique<TestGame>(content.dir());
        ASSERT_TRUE(game->load("Effects"));
        library = game->behaviour<CoroutineUtility>();
        box = game->find("Canvas/Box");
        game->clearLines();
    }
    // Runs that many frames; the scale's x now (after the starting call's step) and after each.
    std::vector<float> scales(int frames) {
        std::vector<float> seen{box->localScale().x};
        for (int i = 0; i < frames; ++i) {
            game->frames(1);
            seen.push_back(box->localScale().x);
        }
        return seen;
    }
    // The first step (0 for the one run by the starting call) whose value is exactly `value`.
    static int firstStepAt(const std::vector<float>& seen, float value) {
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (seen[i] == value) return static_cast<int>(i);
        return -1;
    }
    TempContent content;
    std::unique_ptr<TestGame> game;
    CoroutineUtility* library = nullptr;
    SceneObject* box = nullptr;
};

TEST_F(Effects, ThePopUpOpeningGrowsShrinksAndSettlesInItsThreePhases) {
    box->setLocalScale(Vec3::all(0.1f));
    library->PopUpOpenEffect(box);
    EXPECT_EQ(game->takeLines(), (std::vector<std::string>{"info Scale .... Started", "info Scale ....1"}));
    std::vector<float> seen = scales(80);
    // 1.1 at the step that completes 0.5 s (the 30th), 0.9 twelve steps later, 1.0 six after that.
    EXPECT_EQ(firstStepAt(seen, 1.1f), 29);
    EXPECT_EQ(firstStepAt(seen, 0.9f), 29 + 12);
    EXPECT_EQ(firstStepAt(seen, 1.0f), 29 + 12 + 6);
    EXPECT_EQ(box->localScale(), Vec3::all(1));
    // The grow phase is linear in time.
    EXPECT_NEAR(seen[14], 0.1f + 1.0f * 15 / 30, 1e-5);
    EXPECT_EQ(game->takeLines(), (std::vector<std::string>{"info Scale ....2", "info Scale ....3"}));
}

TEST_F(Effects, ThePopUpClosingFallsLinearlyToATenthAndLeavesTheElementActive) {
    library->ClosePopUpEffect(box, 0.5f);
    std::vector<float> seen = scales(40);
    EXPECT_NEAR(seen[0], 1 - 0.9f / 30, 1e-5);
    EXPECT_NEAR(seen[14], 1 - 0.9f * 15 / 30, 1e-5);
    EXPECT_EQ(firstStepAt(seen, 0.1f), 29);
    EXPECT_EQ(box->localScale(), Vec3::all(0.1f));
    EXPECT_TRUE(box->activeSelf());
}

TEST_F(Effects, AClosingOfNoTimeChangesNothing) {
    library->ClosePopUpEffect(box, 0);
    game->frames(3);
    EXPECT_EQ(box->localScale(), Vec3::all(1));
}

TEST_F(Effects, AMoveOfNoTimeJumpsToItsEnd) {
    library->MoveOverTime(box, {30, 40, 0}, 0);
    EXPECT_EQ(box->localPosition(), (Vec3{30, 40, 0}));
}

TEST_F(Effects, AMoveStartsWhereTheElementIsAndStandsAtItsEndOnceItsTimeIsUsed) {
    box->setLocalPosition({-60, 0, 0});
    library->MoveOverTime(box, {60, 0, 0}, 1);
    EXPECT_EQ(box->localPosition(), (Vec3{-60, 0, 0}));
    std::vector<float> xs;
    for (int i = 0; i < 62; ++i) {
        game->frames(1);
        xs.push_back(box->localPosition().x);
    }
    EXPECT_NEAR(xs[0], -60 + 120.0f / 60, 1e-3);
    EXPECT_LT(xs[58], 60);
    EXPECT_EQ(xs[60], 60);
    EXPECT_EQ(xs[61], 60);
}

TEST_F(Effects, TheBetEffectScalesRisesThreeUnitsAStepAndRemovesTheElement) {
    library->StartBetEffect(box, {2, 2, 1}, 0);
    EXPECT_EQ(box->localScale(), (Vec3{2, 2, 1}));
    float y0 = box->localPosition().y;
    EXPECT_EQ(y0, 3);  // the first rise step runs in the same resume
    ObjectRef ref = box->ref();
    int steps = 1;
    while (ref && !ref->isRemoved() && steps < 100) {
        game->frames(1);
        if (ref && !ref->isRemoved()) ++steps;
    }
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(game->find("Canvas/Box"), nullptr);
}

TEST_F(Effects, TheBetEffectScalesOverItsTimeBeforeItRises) {
    library->StartBetEffect(box, Vec3::all(3), 0.5f);
    std::vector<float> seen = scales(29);
    EXPECT_EQ(firstStepAt(seen, 3.0f), 29);
    EXPECT_EQ(box->localPosition().y, 0);
    game->frames(1);  // the scale's time is used up: the rise begins
    EXPECT_EQ(box->localPosition().y, 3);
}

TEST_F(Effects, ThePulseRisesToOneAndAHalfReturnsToOneAndEndsOpaqueWhite) {
    library->ScaleUpDownEffect(box, Color{0, 0, 1, 1});
    EXPECT_EQ(game->takeLines(), std::vector<std::string>{"info Scale Up Down Effect"});
    std::vector<float> seen = scales(70);
    EXPECT_EQ(firstStepAt(seen, 1.5f), 29);
    // The way down covers a growing share of what is left each step, so it lands on exactly 1.0
    // late in its half second, at the latest at its last step.
    int settled = firstStepAt(seen, 1.0f);
    EXPECT_GT(settled, 29 + 15);
    EXPECT_LE(settled, 29 + 30);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(box->get<Image>()->color, Color::white());
}

TEST_F(Effects, ARoutineStopsWhereItIsWhenTheLibraryGoes) {
    library->ClosePopUpEffect(box, 0.5f);
    game->frames(10);
    library->object().setActive(false);
    float stopped = box->localScale().x;
    game->frames(30);
    EXPECT_EQ(box->localScale().x, stopped);
    EXPECT_GT(stopped, 0.1f);
}

TEST_F(Effects, AnElementRemovedMidwayEndsItsRoutine) {
    library->PopUpOpenEffect(box);
    game->frames(5);
    game->world().remove(box);
    game->frames(60);
    EXPECT_EQ(game->find("Canvas/Box"), nullptr);
    EXPECT_FALSE(game->saw("info Scale ....2"));
}

TEST(Bezier, IsTheQuadraticPointWithTClamped) {
    Vec2 a{0, 0}, b{1, 2}, c{2, 0};
    EXPECT_EQ(CoroutineUtility::Bezier(0.5f, a, b, c), (Vec2{1, 1}));
    EXPECT_EQ(CoroutineUtility::Bezier(-1, a, b, c), a);
    EXPECT_EQ(CoroutineUtility::Bezier(2, a, b, c), c);
    EXPECT_EQ(CoroutineUtility::Bezier(0, a, b, c), a);
    EXPECT_EQ(CoroutineUtility::Bezier(1, a, b, c), c);
    Vec2 quarter = CoroutineUtility::Bezier(0.25f, a, b, c);
    EXPECT_FLOAT_EQ(quarter.x, 0.5f);
    EXPECT_FLOAT_EQ(quarter.y, 2 * 0.25f * 0.75f * 2);
}

}  // namespace
}  // namespace sd::test
