// The game's own play scenes with the play screen's behaviours: a level completed and a level
// failed, as a player taps them, and each scene variant set up on its screen without a complaint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gameplay/game_play.h"
#include "platform/draw/png.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/rect_transform.h"
#include "progress/game_controller.h"
#include "progress/level_catalogue.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

// The menu has run (the controller knows the unlocked level) and level `level` is chosen.
std::unique_ptr<TestGame> playing(const std::string& scene, int level, Screen screen = {}) {
    // Runs on the game's real content directory. MainMenu has to load before
    // GameController::Instance is used, and the level is set before the play scene loads. The
    // caller owns the game and should drop it before starting another, because the controller is
    // shared by the whole class.
    auto game = std::make_unique<TestGame>(SPOTDIFF_CONTENT_DIR, screen);
    EXPECT_TRUE(game->load("MainMenu"));
    GameController::Instance->GetLevelUnlocked();
    GameController::Instance->SetCurrentLevelClicked(level);
    EXPECT_TRUE(game->load(scene));
    return game;
}

// area(2, false) gives "GamePlay/Bottom/Diff2"; k runs from 0 to 4.
std::string area(int k, bool top = true) {
    return std::string("GamePlay/") + (top ? "Top" : "Bottom") + "/Diff" + std::to_string(k);
}

TEST(PlayScene, FiveFindsCompleteTheLevelAndUnlockTheNext) {
    auto game = playing("GamePlay", 1);
    game->clearLines();
    // Even differences are tapped on the top picture and odd ones on the bottom, so both pictures
    // are shown to count towards the same five.
    for (int k = 0; k < 5; ++k) game->tapObject(*game->find(area(k, k % 2 == 0)));
    EXPECT_EQ(game->count("audio start correctSound \"one shot audio\""), 5);
    EXPECT_EQ(game->count("audio start LevelComplete \"one shot audio\""), 1);
    game->wait(3.1f);
    EXPECT_TRUE(game->find("LevelCompletedPanel")->activeSelf());
    EXPECT_TRUE(game->find("LevelCompletedPanel/ConfettiBlastRainbow")->activeSelf());
    // The default of 0 makes a level that was never stored fail the check too.
    EXPECT_EQ(game->prefs().getInt("level", 0), 2);
    EXPECT_EQ(game->count("audio start confettiBlast \"one shot audio\""), 1);
}

TEST(PlayScene, AFailedLevelShowsWhatWasMissedUntilTheNextTap) {
    auto game = playing("GamePlay", 3);
    game->tapObject(*game->find(area(1)));
    // Leaves one second on the clock, so the level fails within the wait below instead of after
    // two minutes.
    game->behaviour<GamePlay>()->seconds = 1;
    game->wait(3);
    SceneObject* panel = game->find("LevelFailedPanel");
    ASSERT_TRUE(panel->activeSelf());
    game->tapObject(*game->find("LevelFailedPanel/BG/Show"));
    // Only the BG child is hidden. The panel itself stays active, and the next tap can bring BG
    // back.
    EXPECT_FALSE(panel->findChild("BG")->activeSelf());
    for (int k = 0; k < 5; ++k)
        for (bool top : {true, false})
            EXPECT_EQ(game->find(area(k, top))->findChild("Missed")->activeSelf(), k != 1) << k << top;
    game->tap(540, 1700);
    EXPECT_TRUE(panel->findChild("BG")->activeSelf());
    EXPECT_FALSE(game->find(area(0))->findChild("Missed")->activeSelf());
    // Showing the missed differences must not count them as found: only the one tapped at the
    // start remains.
    EXPECT_EQ(game->behaviour<GamePlay>()->markCounter, 1);
}

// Where a level's two pictures differ, in picture pixels (origin top left), grouped by the tap
// target of the board that covers them; the pixels no target covers are kept apart.
struct ChangedPixels {
    // Indexed like the board's topMarks, with an empty list for an area in which nothing changed.
    std::vector<std::vector<Vec2>> byArea;
    std::vector<Vec2> uncovered;
};

Canvas8 levelPicture(const std::string& sprite) {
    std::string error;
    std::optional<Canvas8> picture =
        readPng(std::string(SPOTDIFF_CONTENT_DIR) + "/" + levels::spriteFile(sprite), &error);
    EXPECT_TRUE(picture) << error;
    // An unreadable picture fails the test with the reader's message and gives an empty canvas in
    // its place.
    return picture.value_or(Canvas8{});
}

// The box of area k of the board, in picture pixels.
Rect areaBox(const SceneObject& area, const Canvas8& picture) {
    // An area's position counts from the picture's centre with y up, while pixels count from the
    // top left with y down. In a 1000 x 800 picture, a 120 x 120 area at (-300, 200) has its
    // centre at pixel (200, 200) and its box starts at (140, 140). This takes one layout unit as
    // one picture pixel.
    Vec2 size = area.rect()->size();
    Vec3 at = area.localPosition();
    Vec2 centre{at.x + picture.width / 2.0f, picture.height / 2.0f - at.y};
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Compares the pictures pixel by pixel and gives each changed pixel to the first area whose box
// holds it, so overlapping boxes never count a pixel twice. Both pictures must have the same size,
// because one index serves both.
ChangedPixels changedPixels(const GamePlay& board, int level) {
    Canvas8 top = levelPicture(levels::topPicture(level));
    Canvas8 bottom = levelPicture(levels::bottomPicture(level));
    ChangedPixels changed;
    changed.byArea.resize(board.topMarks.size());
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x) {
            // Four bytes per pixel, row by row: in a picture 1000 wide, pixel (3, 2) starts at (2
            // * 1000 + 3) * 4 = 8012.
            std::size_t i = (static_cast<std::size_t>(y) * top.width + x) * 4;
            // Compares the three colour bytes only; a change in the fourth byte alone does not
            // count.
            if (std::equal(&top.rgba[i], &top.rgba[i] + 3, &bottom.rgba[i])) continue;
            // Tests the middle of the pixel, not its corner, against the boxes.
            Vec2 centre{x + 0.5f, y + 0.5f};
            std::size_t k = 0;
            while (k < board.topMarks.size() && !areaBox(*board.topMarks[k], top).contains(centre)) ++k;
            (k < board.topMarks.size() ? changed.byArea[k] : changed.uncovered).push_back(centre);
        }
    return changed;
}

// A picture pixel of the top or bottom picture as a screen point (origin lower left).
Vec2 onScreen(const SceneObject& picture, Vec2 pixel) {
    // Scales by the picture's size on screen and turns y over. A 1000 x 800 picture drawn 500 x
    // 400 with its lower left at (0, 100) puts pixel (200, 200) at (100, 400).
    Rect r = picture.rect()->screenRect();
    Vec2 size = picture.rect()->size();
    return {r.x + pixel.x * r.width / size.x, r.y + r.height - pixel.y * r.height / size.y};
}

// The difference area a tap at this pixel lands on, or nothing.
const SceneObject* areaUnder(TestGame& game, const SceneObject& picture, Vec2 pixel) {
    // Accepts only a graphic that is a direct child of the picture, so hits on an area's own
    // children or on other panels are passed over.
    for (Graphic* hit : raycast(game.world(), onScreen(picture, pixel)))
        if (hit->object().parent() == &picture) return &hit->object();
    return nullptr;
}

// Every twelfth changed pixel, and the one farthest from its area's centre (the edge of a
// canopy, the corner of a door).
std::vector<Vec2> spreadOver(const std::vector<Vec2>& pixels, Vec2 centre) {
    // Thirty pixels give those at 0, 12 and 24 and then the farthest one. That one is always last,
    // which lets a caller take it with back(); an empty input gives an empty result.
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < pixels.size(); i += 12) points.push_back(pixels[i]);
    auto far = std::max_element(pixels.begin(), pixels.end(), [&](Vec2 a, Vec2 b) {
        return std::hypot(a.x - centre.x, a.y - centre.y) < std::hypot(b.x - centre.x, b.y - centre.y);
    });
    if (far != pixels.end()) points.push_back(*far);
    return points;
}

// Points of the picture at least `gap` pixels beyond the box of every difference's changed pixels.
std::vector<Vec2> awayFromEveryChange(const ChangedPixels& changed, Vec2 pictureSize, float gap) {
    std::vector<Rect> reach;
    for (const std::vector<Vec2>& pixels : changed.byArea) {
        // An area without changes has no extremes to dereference, so it adds no box.
        if (pixels.empty()) continue;
        auto [left, right] =
            std::minmax_element(pixels.begin(), pixels.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        auto [high, low] =
            std::minmax_element(pixels.begin(), pixels.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        // Changes from x = 100 to 160 with a gap of 80 give a box from 20 to 240. Pixel y grows
        // downwards, so `high` is the smallest y.
        reach.push_back(
            {left->x - gap, high->y - gap, right->x - left->x + 2 * gap, low->y - high->y + 2 * gap});
    }
    // Tries a grid of points 40 pixels apart, starting at 10, and keeps those outside every box.
    std::vector<Vec2> points;
    for (float y = 10; y < pictureSize.y; y += 40)
        for (float x = 10; x < pictureSize.x; x += 40)
            if (std::none_of(reach.begin(), reach.end(), [&](const Rect& r) { return r.contains({x, y}); }))
                points.push_back({x, y});
    return points;
}

TEST(PlayScene, OnEveryLevelATapOnAnyChangedPixelFindsItsDifferenceAndATapAwayFromThemIsAMiss) {
    for (int level = 1; level <= levels::kCount; ++level) {
        // Each level gets a new game, and the previous one is gone by the end of its pass.
        auto game = playing("GamePlay", level);
        GamePlay& board = *game->behaviour<GamePlay>();
        ChangedPixels changed = changedPixels(board, level);
        EXPECT_TRUE(changed.uncovered.empty()) << "level " << level << ": " << changed.uncovered.size()
                                               << " changed pixels lie outside every area";
        for (bool top : {true, false}) {
            const SceneObject& picture = top ? *board.topObject : *board.bottomObject;
            const auto& areas = top ? board.topMarks : board.bottomMarks;
            for (std::size_t k = 0; k < areas.size(); ++k) {
                // Every area must cover at least one changed pixel, or its difference could not be
                // seen.
                EXPECT_FALSE(changed.byArea[k].empty()) << "level " << level << " area " << k;
                Vec3 at = areas[k]->localPosition();
                // The area's centre in picture pixels, the same conversion as in areaBox().
                Vec2 centre{at.x + picture.rect()->size().x / 2, picture.rect()->size().y / 2 - at.y};
                for (Vec2 p : spreadOver(changed.byArea[k], centre))
                    ASSERT_EQ(areaUnder(*game, picture, p), areas[k].get())
                        << "level " << level << (top ? " top" : " bottom") << " difference " << k << " at ("
                        << p.x << ", " << p.y << ")";
            }
            for (Vec2 p : awayFromEveryChange(changed, picture.rect()->size(), 80))
                ASSERT_EQ(areaUnder(*game, picture, p), nullptr)
                    << "level " << level << " at (" << p.x << ", " << p.y << ") is no difference";
        }
        // Real taps: the farthest changed pixel of each difference finds it, without a penalty; a
        // tap away from every change costs time.
        for (std::size_t k = 0; k < board.topMarks.size() && !changed.byArea[k].empty(); ++k) {
            const SceneObject& picture = k % 2 ? *board.topObject : *board.bottomObject;
            // Measured from the first changed pixel, so back() is the changed pixel farthest from
            // that one, not from the area's centre.
            Vec2 edge = spreadOver(changed.byArea[k], changed.byArea[k].front()).back();
            Vec2 p = onScreen(picture, edge);
            // One frame presses and the next releases, at the same point.
            game->pointerFrame({true, true, false, p});
            game->pointerFrame({false, false, true, p});
            // The count rises by exactly one with each tap, so no tap finds nothing or finds a
            // neighbour.
            EXPECT_EQ(board.markCounter, static_cast<int>(k) + 1) << "level " << level << " difference " << k;
        }
        EXPECT_EQ(board.seconds, 120) << "level " << level;
    }
}

TEST(PlayScene, ATapOnAPictureAwayFromEveryDifferenceIsAMiss) {
    auto game = playing("GamePlay", 1);
    GamePlay& board = *game->behaviour<GamePlay>();
    Vec2 pictureSize = board.topObject->rect()->size();
    std::vector<Vec2> away = awayFromEveryChange(changedPixels(board, 1), pictureSize, 80);
    // Stops here if no free point exists, since front() needs one.
    ASSERT_FALSE(away.empty());
    Vec2 p = onScreen(*board.topObject, away.front());
    game->pointerFrame({true, true, false, p});
    game->pointerFrame({false, false, true, p});
    game->wait(static_cast<float>(GamePlay::kDoubleTapSeconds));
    // The 120 seconds at the start less the 15 that a wrong tap costs.
    EXPECT_EQ(board.seconds, 105);
    EXPECT_EQ(board.markCounter, 0);
}

TEST(PlayScene, EachVariantSetsUpOnItsScreenWithoutAnError) {
    struct Case {
        const char* scene;
        Screen screen;
    };
    for (const Case& c : {Case{"GamePlay", Screen{1080, 1920}}, Case{"GamePlay_iPhoneX", Screen{1080, 2340}},
                          Case{"GamePlay_Ipad", Screen{1536, 2048}}}) {
        auto game = playing(c.scene, 30, c.screen);
        int errors = 0;
        // Adds one for each line that begins with "error", including those from loading the menu.
        for (const std::string& line : game->lines()) errors += line.rfind("error", 0) == 0;
        EXPECT_EQ(errors, 0) << c.scene;
        GamePlay* board = game->behaviour<GamePlay>();
        ASSERT_NE(board, nullptr) << c.scene;
        EXPECT_EQ(board->topMarks.size(), 5u);
        EXPECT_EQ(board->checkBoxes.size(), 5u);
        // The countdown must already be running once the scene is loaded.
        EXPECT_TRUE(board->isInvoking(GamePlay::kCountDown));
    }
}

}  // namespace
}  // namespace sd::test
