// Taps told from gestures, at 1x and zoomed: a press that stays within the tap slop and alone is a
// tap, judged where it came down when it lifts; one that moves further, or that a second finger
// joins, is a pinch or a pan and never a find nor a miss. And what the gestures do to the view.
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"
#include "tests/gameplay/play_fixture.h"

namespace sd::test {
namespace {

// On the fixture's 1080 x 1920 screen the tap slop is 1080 / 32, about 34 pixels.
constexpr float kWithinSlop = 20;
constexpr float kPastSlop = 60;

PointerState down(Vec2 at, std::optional<Vec2> second = {}) {
    return {.held = true, .wentDown = true, .position = at, .second = second};
}
PointerState held(Vec2 at, std::optional<Vec2> second = {}) {
    return {.held = true, .position = at, .second = second};
}
PointerState up(Vec2 at) { return {false, false, true, at}; }

// Screen points of a gesture: a difference's middle, an empty spot of the top picture, and a point
// just off the top picture's lower edge.
struct Spots {
    Vec2 difference, empty, belowTheEdge;
};

struct GestureCase {
    const char* name;
    std::function<std::vector<PointerState>(const Spots&)> frames;
    int finds;
    bool charged;
};
void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }

const GestureCase kGestures[] = {
    {"TapOnADifference",
     [](const Spots& s) {
         return std::vector{down(s.difference), up(s.difference)};
     },
     1, false},
    {"QuickTapOnADifference",
     [](const Spots& s) {
         return std::vector{PointerState{false, true, true, s.difference}};
     },
     1, false},
    {"TapOnAnEmptySpot",
     [](const Spots& s) {
         return std::vector{down(s.empty), up(s.empty)};
     },
     0, true},
    {"QuickTapOnAnEmptySpot",
     [](const Spots& s) {
         return std::vector{PointerState{false, true, true, s.empty}};
     },
     0, true},
    {"TapThatWobblesWithinTheSlop",
     [](const Spots& s) {
         return std::vector{down(s.empty), held(s.empty + Vec2{kWithinSlop, 8}), held(s.empty - Vec2{8, 12}),
                            up(s.empty + Vec2{4, kWithinSlop})};
     },
     0, true},
    {"PressThatMovesPastTheSlop",
     [](const Spots& s) {
         Vec2 away = s.empty + Vec2{kPastSlop, 0};
         return std::vector{down(s.empty), held(away), up(away)};
     },
     0, false},
    {"PressThatMovesPastTheSlopAndBack",
     [](const Spots& s) {
         return std::vector{down(s.empty), held(s.empty + Vec2{0, kPastSlop}), up(s.empty)};
     },
     0, false},
    {"PinchWhoseFirstFingerLandsOnADifference",
     [](const Spots& s) {
         Vec2 other = s.difference + Vec2{250, -40};
         return std::vector{down(s.difference, other), held(s.difference - Vec2{10, 0}, other + Vec2{60, 0}),
                            up(s.difference - Vec2{10, 0})};
     },
     0, false},
    {"PinchWhoseFingersStayStill",
     [](const Spots& s) {
         Vec2 other = s.empty + Vec2{200, 0};
         return std::vector{down(s.empty), held(s.empty, other), held(s.empty, other), up(s.empty)};
     },
     0, false},
    {"PanThatEndsOnADifference",
     [](const Spots& s) {
         Vec2 start = s.difference + Vec2{-150, -90};
         return std::vector{down(start), held(lerp(start, s.difference, 0.5f)), held(s.difference),
                            up(s.difference)};
     },
     0, false},
    {"TwoFingersThatLiftApart",
     [](const Spots& s) {
         Vec2 other = s.empty + Vec2{180, 30};
         return std::vector{down(s.empty, other), held(s.empty, other), held(s.empty), held(s.empty),
                            up(s.empty)};
     },
     0, false},
    {"ReleaseJustOffThePictureIsJudgedWhereItCameDown",
     [](const Spots& s) {
         Vec2 inside = s.belowTheEdge + Vec2{0, kWithinSlop};
         return std::vector{down(inside), up(s.belowTheEdge)};
     },
     0, true},
    {"DragOffThePictures",
     [](const Spots& s) {
         Vec2 off = s.belowTheEdge - Vec2{0, kPastSlop};
         return std::vector{down(s.empty), held(lerp(s.empty, off, 0.5f)), up(off)};
     },
     0, false},
    {"ReleaseOffThePicturesOfAPressOffThem",
     [](const Spots& s) {
         return std::vector{down(s.belowTheEdge), up(s.belowTheEdge - Vec2{0, 5})};
     },
     0, false},
};

class Gestures : public ::testing::TestWithParam<std::tuple<GestureCase, bool>> {
protected:
    void SetUp() override {
        fixture.play(1);
        fixture.board().StopTimer();  // only a miss moves the clock
        if (zoomed()) {
            fixture.board().ZoomIn();
            fixture.board().ZoomIn();
            fixture.game().wait(1);
        }
        fixture.game().clearLines();
    }
    bool zoomed() const { return std::get<1>(GetParam()); }
    Vec2 middleOf(const SceneObject& o) {
        Rect r = o.rect()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    Spots spots() {
        Rect top = fixture.find("Canvas/Play/Top")->rect()->screenRect();
        // A spot of the frame that shows no difference at either zoom: the lower left quarter.
        Vec2 empty{top.x + 100, top.y + 100};
        for (int k = 0; k < 5; ++k) EXPECT_FALSE(fixture.area(k)->rect()->screenRect().contains(empty)) << k;
        return {middleOf(*fixture.area(1)), empty, {top.x + 300, top.y - 10}};
    }
    PlayFixture fixture;
};

TEST_P(Gestures, CountAsWhatTheyAre) {
    const GestureCase& c = std::get<0>(GetParam());
    float zoom = fixture.board().view().zoom;
    ASSERT_EQ(zoom > 2, zoomed());
    for (const PointerState& frame : c.frames(spots())) fixture.game().pointerFrame(frame);
    fixture.game().wait(static_cast<float>(GamePlay::kDoubleTapSeconds));
    EXPECT_EQ(fixture.board().markCounter, c.finds);
    EXPECT_EQ(fixture.board().seconds, c.charged ? 105 : 120);
    EXPECT_EQ(fixture.game().count("audio start wrongSound \"one shot audio\""), c.charged ? 1 : 0);
    EXPECT_EQ(fixture.find("Canvas")->findChild("Wrong") != nullptr, c.charged);
}

// Zoomed, a difference area may reach past its own frame over the other picture, where it is
// clipped away: a tap there is the other picture's, here a miss, as nothing of that picture is there.
TEST(ZoomedAreas, AnAreaClippedAwayLeavesTheOtherPictureItsTaps) {
    PlayFixture fixture;
    fixture.play(1);
    fixture.board().StopTimer();
    fixture.board().ZoomIn();
    fixture.board().ZoomIn();
    fixture.game().wait(1);
    Vec2 spot{0, PlayFixture::kBottomY + 225};  // canvas units: on the bottom picture
    Vec2 pixel{540 + spot.x, 960 + spot.y};     // the same, screen pixels from the lower left
    ASSERT_TRUE(fixture.area(4)->rect()->screenRect().contains(pixel)) << "the top area reaches there";
    for (int k = 0; k < 5; ++k)
        ASSERT_FALSE(fixture.area(k, false)->rect()->screenRect().contains(pixel)) << k;
    fixture.tapCanvas(spot);
    EXPECT_EQ(fixture.board().markCounter, 0);
    EXPECT_EQ(fixture.board().seconds, 105) << "no miss";
}

INSTANTIATE_TEST_SUITE_P(Table, Gestures,
                         ::testing::Combine(::testing::ValuesIn(kGestures), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Zoomed" : "AtOneX");
                         });

}  // namespace
}  // namespace sd::test
