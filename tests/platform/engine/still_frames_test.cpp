// Frames that cost nothing: on the real game, a screen on which nothing moves hands no frame to the
// backend, every change hands over the frames it needs, and what the world says is due never lets
// a waiting backend sleep through a change.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gameplay/game_play.h"
#include "platform/draw/frame_changes.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/image.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

// The real game on a phone's screen, every frame handed to a backend, and a check on each frame
// that none draws anything new while the frame before said nothing would be due yet.
class StillFrames : public ::testing::Test {
protected:
    StillFrames() : game(SPOTDIFF_CONTENT_DIR, Screen{1080, 1920, {0, 0, 1080, 1920}, false}) {
        game.drawFrames();
    }

    // Frames for `seconds` of game time, without input; the frames drawn meanwhile.
    int drawnOver(float seconds) {
        std::uint64_t before = game.app().framesDrawn();
        double end = game.world().time() + seconds - 1e-9;
        while (game.world().time() < end) checkedFrame();
        return static_cast<int>(game.app().framesDrawn() - before);
    }
    void checkedFrame() {
        double now = game.world().time();
        game.frames(1);
        if (game.lastFrameDrawn()) {
            EXPECT_LE(dueAt_, game.world().time() + 1e-6)
                << "drawn at " << game.world().time() << " in " << game.world().activeSceneName()
                << ", though at " << now << " nothing was due before " << dueAt_;
        }
        dueAt_ = game.world().time() + game.app().secondsUntilDue();
    }
    void tap(const SceneObject& object) {
        game.tapObject(object);
        dueAt_ = 0;  // input: a waiting backend wakes for it
    }
    void toLevelOne() {
        ASSERT_TRUE(game.start());
        drawnOver(3.5f);
        SceneObject* level = game.find("Level1");
        ASSERT_TRUE(level);
        tap(*level);
        drawnOver(1);
        ASSERT_EQ(game.world().activeSceneName(), "GamePlay");
        // The level's opening moments, the hint button's coming included, then the clock alone.
        drawnOver(6);
    }

    TestGame game;
    double dueAt_ = 0;
};

TEST_F(StillFrames, ARunningLevelDrawsOneFrameATickOfItsClockAndWaitsInBetween) {
    toLevelOne();
    EXPECT_EQ(drawnOver(3), 3);
    drawnOver(0.1f);
    double due = game.app().secondsUntilDue();
    EXPECT_GT(due, 0);
    EXPECT_LE(due, 1);
}

TEST_F(StillFrames, APausedLevelDrawsNothingOnceItsPopUpHasOpened) {
    toLevelOne();
    SceneObject* pause = game.find("Canvas//Pause");
    ASSERT_TRUE(pause);
    tap(*pause);
    EXPECT_GT(drawnOver(1.5f), 5) << "the pop-up's opening is drawn";
    EXPECT_EQ(drawnOver(5), 0);
    EXPECT_EQ(game.app().secondsUntilDue(), std::numeric_limits<double>::infinity());
}

TEST_F(StillFrames, AFindDrawsItsMarksAndTrailThenTheLevelIsStillAgain) {
    toLevelOne();
    GamePlay* board = game.behaviour<GamePlay>();
    ASSERT_TRUE(board && !board->topMarks.empty() && board->topMarks[0].get());
    tap(*board->topMarks[0].get());
    EXPECT_EQ(board->found, 1);
    EXPECT_GT(drawnOver(1), 20) << "the mark's animation and the trail move every frame";
    drawnOver(2);
    EXPECT_EQ(drawnOver(2), 2);
}

TEST_F(StillFrames, ATextureThatArrivesOnAStillScreenIsDrawnOnce) {
    toLevelOne();
    SceneObject* pause = game.find("Canvas//Pause");
    ASSERT_TRUE(pause);
    tap(*pause);
    drawnOver(2);
    game.app().resources().textures().edit(1);
    dueAt_ = 0;  // the backend that takes in a texture draws the next frame
    EXPECT_EQ(drawnOver(1), 1);
}

// How wide the title's picture is drawn in the frame's draw list, in screen pixels.
float drawnWidth(TestGame& game, const SceneObject& title) {
    const Image* image = title.get<Image>();
    if (!image || !image->sprite) return 0;
    const DrawList& list = game.app().drawList();
    VertexBounds bounds;
    for (const DrawCommand& command : list.commands)
        if (command.texture == image->sprite->texture)
            for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i)
                bounds.add(list.vertices[list.indices[i]]);
    return bounds.empty() ? 0 : bounds.right - bounds.left;
}

// The title's bob, the menu's one motion, is drawn only when it has grown or shrunk by a pixel on
// the screen: each frame drawn shows it a whole number of pixels wide, a width it had not in the
// frame drawn before, and the frames keep coming.
TEST_F(StillFrames, TheMenusBobbingTitleIsDrawnAtEachPixelItGrowsOrShrinks) {
    ASSERT_TRUE(game.start());
    drawnOver(3.5f);
    ASSERT_EQ(game.world().activeSceneName(), "MainMenu");
    SceneObject* title = game.find("Title");
    ASSERT_TRUE(title);
    float lastWidth = drawnWidth(game, *title);
    ASSERT_GT(lastWidth, 100);
    int drawn = 0, ticks = 0;
    for (double end = game.world().time() + 3; game.world().time() < end; ++ticks) {
        checkedFrame();
        const float width = drawnWidth(game, *title);
        if (!game.lastFrameDrawn()) {
            EXPECT_EQ(width, lastWidth) << "a new width not drawn at " << game.world().time();
            continue;
        }
        ++drawn;
        EXPECT_NEAR(width, std::round(width), 1e-3f) << "at " << game.world().time();
        EXPECT_NE(width, lastWidth) << "drawn again at " << game.world().time();
        lastWidth = width;
    }
    EXPECT_GT(drawn, 20) << "the bob goes on";
    EXPECT_LT(drawn, ticks * 2 / 3);
    EXPECT_EQ(game.app().secondsUntilDue(), 0);
}

// Under the settings pop-up the menu stands still: its title holds, and nothing is drawn or due
// once the pop-up has opened; closed again, the title bobs on from where it held.
TEST_F(StillFrames, TheSettingsPopUpOverTheMenuIsStill) {
    ASSERT_TRUE(game.start());
    drawnOver(3.5f);
    SceneObject* settings = game.find("SettingsButton");
    SceneObject* title = game.find("Title");
    ASSERT_TRUE(settings && title);
    tap(*settings);
    drawnOver(1.5f);
    const Vec3 held = title->localScale();
    EXPECT_EQ(drawnOver(3), 0);
    EXPECT_EQ(title->localScale().x, held.x);
    EXPECT_EQ(game.app().secondsUntilDue(), std::numeric_limits<double>::infinity());

    SceneObject* close = game.find("SettingsPanel/BG/Close");
    ASSERT_TRUE(close);
    tap(*close);
    drawnOver(1);
    ASSERT_FALSE(game.find("SettingsPanel")->activeSelf());
    EXPECT_GT(drawnOver(2), 5);
}

// What a backend that lost its picture (an exposed window) asks: the same frame once more.
TEST_F(StillFrames, ARedrawHandsTheSameFrameOverAgain) {
    toLevelOne();
    SceneObject* pause = game.find("Canvas//Pause");
    ASSERT_TRUE(pause);
    tap(*pause);
    drawnOver(2);
    game.app().redraw();
    dueAt_ = 0;
    EXPECT_EQ(drawnOver(1), 1);
}

TEST(FrameChangesTest, TellsAFrameApartFromTheLastOneByItsListAndTheTexturesCount) {
    TextureStore textures;
    DrawList list;
    DrawVertex quad[4] = {{0, 0, 0, 0}, {10, 0, 1, 0}, {10, 10, 1, 1}, {0, 10, 0, 1}};
    list.addQuad(TextureStore::kWhite, quad);
    FrameChanges changes;
    EXPECT_TRUE(changes.differs(list, textures)) << "the first frame";
    EXPECT_FALSE(changes.differs(list, textures));

    DrawList moved = list;
    moved.vertices[2].x = 11;
    EXPECT_TRUE(changes.differs(moved, textures));
    EXPECT_FALSE(changes.differs(moved, textures));
    DrawList tinted = moved;
    tinted.vertices[0].color = 0x80ffffffu;
    EXPECT_TRUE(changes.differs(tinted, textures));
    DrawList clipped = tinted;
    clipped.commands[0].clip.width = 5;
    EXPECT_TRUE(changes.differs(clipped, textures));
    DrawList more = clipped;
    more.addQuad(TextureStore::kWhite, quad);
    EXPECT_TRUE(changes.differs(more, textures));

    textures.add(Texture{1, 1, {0, 0, 0, 255}, 1});
    EXPECT_TRUE(changes.differs(more, textures)) << "a texture arrived";
    textures.edit(1);
    EXPECT_TRUE(changes.differs(more, textures)) << "a texture changed";
    textures.release(1);
    EXPECT_TRUE(changes.differs(more, textures)) << "a texture went";
    EXPECT_FALSE(changes.differs(more, textures));
    changes.forget();
    EXPECT_TRUE(changes.differs(more, textures)) << "what was shown is lost";
    EXPECT_EQ(changes.count(), 9u);
}

// A frame of the same triangles differs where those that changed were and are; any other change
// (a triangle more, a texture) differs everywhere.
TEST(FrameChangesTest, TheChangedAreaHoldsWhereTheChangedTrianglesWereAndAre) {
    TextureStore textures;
    DrawList list;
    DrawVertex still[4] = {{0, 0, 0, 0}, {10, 0, 1, 0}, {10, 10, 1, 1}, {0, 10, 0, 1}};
    DrawVertex title[4] = {{100, 50, 0, 0}, {200, 50, 1, 0}, {200, 80, 1, 1}, {100, 80, 0, 1}};
    list.addQuad(TextureStore::kWhite, still);
    list.addQuad(TextureStore::kWhite, title);
    FrameChanges changes;
    ASSERT_TRUE(changes.differs(list, textures));
    EXPECT_GE(changes.changedArea().width, 1e8f) << "the first frame differs everywhere";

    DrawList bobbed = list;
    for (std::size_t i = 4; i < 8; ++i) bobbed.vertices[i].y += 3;
    ASSERT_TRUE(changes.differs(bobbed, textures));
    const ClipRect& area = changes.changedArea();
    EXPECT_LE(area.x, 100);
    EXPECT_LE(area.y, 50);
    EXPECT_GE(area.x + area.width, 200);
    EXPECT_GE(area.y + area.height, 83);
    EXPECT_GT(area.x, 10) << "the still square is left out";
    EXPECT_LT(area.width, 110);

    DrawList more = bobbed;
    more.addQuad(TextureStore::kWhite, still);
    ASSERT_TRUE(changes.differs(more, textures));
    EXPECT_GE(changes.changedArea().width, 1e8f);
    textures.add(Texture{1, 1, {0, 0, 0, 255}, 1});
    ASSERT_TRUE(changes.differs(more, textures));
    EXPECT_GE(changes.changedArea().width, 1e8f);
}

}  // namespace
}  // namespace sd::test
