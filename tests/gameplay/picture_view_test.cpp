// The view both picture frames show: from the screen to the picture and back at any zoom and
// centre, kept within the picture's edges and the zoom's bounds, zooming about a point, dragging,
// and the way between two views.
#include <gtest/gtest.h>

#include "gameplay/picture_view.h"

namespace sd::test {
namespace {

constexpr Vec2 kSize{1000, 780};

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

struct RoundTripCase {
    PictureView view;
    ScreenMapping frame;
};

TEST(PictureView, ScreenToPictureAndBackAtAnyZoomAndCentre) {
    const RoundTripCase cases[] = {
        {{1, {0, 0}}, {{195, 600}, {0.36f, 0.36f}}},
        {{2.5f, {120, -80}}, {{195, 600}, {0.36f, 0.36f}}},
        {{4, {-375, 292.5f}}, {{540, 1400}, {1, 1}}},
        {{1.7f, {10, 10}}, {{300, 200}, {0.2f, 0.2f}}},
    };
    const Vec2 points[] = {{0, 0}, {-500, 390}, {499, -389}, {37.5f, 12.25f}};
    for (const RoundTripCase& c : cases)
        for (Vec2 p : points) {
            Vec2 screen = c.view.pictureToScreen(c.frame, p);
            expectNear(c.view.screenToPicture(c.frame, screen), p, "round trip");
        }
}

TEST(PictureView, ThePictureCentreShowsAtTheFrameCentreAndDistancesGrowWithTheZoom) {
    PictureView view{2, {100, 50}};
    ScreenMapping frame{{200, 300}, {0.5f, 0.5f}};
    expectNear(view.pictureToScreen(frame, {100, 50}), {200, 300}, "the centre");
    // 10 picture units right of the centre: 20 frame units, 10 screen pixels.
    expectNear(view.pictureToScreen(frame, {110, 50}), {210, 300}, "ten units right");
    expectNear(view.screenToPicture(frame, {200, 290}), {100, 40}, "ten pixels down");
    // At zoom 1 with the centre in the middle, picture and frame points are the same.
    expectNear(PictureView{}.toFrame({-321, 123}), {-321, 123}, "zoom 1");
}

struct ClampCase {
    const char* name;
    PictureView asked;
    PictureView kept;
};

TEST(PictureView, IsKeptWithinThePictureAndTheZoomsBounds) {
    const ClampCase cases[] = {
        {"a whole picture cannot move", {1, {200, -100}}, {1, {0, 0}}},
        {"past the left and top edges at 2x", {2, {-400, 300}}, {2, {-250, 195}}},
        {"past the right and bottom edges at 4x", {4, {500, -390}}, {4, {375, -292.5f}}},
        {"within the edges stays", {2.5f, {100, -50}}, {2.5f, {100, -50}}},
        {"below 1x", {0.5f, {30, 30}}, {1, {0, 0}}},
        {"above 4x", {9, {0, 0}}, {4, {0, 0}}},
        {"not a number", {std::nanf(""), {0, 0}}, {1, {0, 0}}},
    };
    for (const ClampCase& c : cases) {
        PictureView kept = c.asked.clamped(kSize);
        EXPECT_FLOAT_EQ(kept.zoom, c.kept.zoom) << c.name;
        expectNear(kept.centre, c.kept.centre, c.name);
        Rect shown = kept.shownPart(kSize);
        EXPECT_GE(shown.x, -500 - 1e-3) << c.name;
        EXPECT_LE(shown.x + shown.width, 500 + 1e-3) << c.name;
        EXPECT_GE(shown.y, -390 - 1e-3) << c.name;
        EXPECT_LE(shown.y + shown.height, 390 + 1e-3) << c.name;
    }
}

TEST(PictureView, ZoomingAboutAPointKeepsThatPointWhereItIs) {
    PictureView view{1.5f, {40, -30}};
    Vec2 at{120, 80};  // a frame point
    Vec2 under = view.toPicture(at);
    PictureView zoomed = view.zoomedAbout(at, 2, kSize);
    EXPECT_FLOAT_EQ(zoomed.zoom, 3);
    expectNear(zoomed.toPicture(at), under, "the point under the fingers");
    // Near an edge the clamp wins over the point: the view never shows past the picture.
    PictureView atEdge = PictureView{}.zoomedAbout({-500, 390}, 2, kSize);
    expectNear(atEdge.centre, {-250, 195}, "the top left corner");
    // Out past 4x and back below 1x the zoom stops at its bounds.
    EXPECT_FLOAT_EQ(view.zoomedAbout(at, 10, kSize).zoom, 4);
    EXPECT_EQ(view.zoomedAbout(at, 0.1f, kSize), PictureView{});
}

TEST(PictureView, DraggingMovesThePictureWithTheFingerUpToItsEdges) {
    PictureView view{2, {0, 0}};
    // The finger moves 100 frame units right: the picture with it, so the centre goes 50 units left.
    expectNear(view.draggedBy({100, 0}, kSize).centre, {-50, 0}, "a drag right");
    expectNear(view.draggedBy({0, -100}, kSize).centre, {0, 50}, "a drag down");
    expectNear(view.draggedBy({5000, 5000}, kSize).centre, {-250, -195}, "far past the edge");
    EXPECT_EQ(PictureView{}.draggedBy({100, 100}, kSize), PictureView{});
}

TEST(PictureView, TheWayBetweenTwoViewsStaysWithinThemAndKeepsAZoomsPoint) {
    PictureView whole{};
    PictureView close{4, {300, -200}};
    EXPECT_EQ(PictureView::between(whole, close, 0, kSize), whole);
    PictureView end = PictureView::between(whole, close, 1, kSize);
    EXPECT_FLOAT_EQ(end.zoom, 4);
    expectNear(end.centre, close.centre, "the end");
    PictureView half = PictureView::between(whole, close, 0.5f, kSize);
    EXPECT_GT(half.zoom, 1);
    EXPECT_LT(half.zoom, 4);
    EXPECT_EQ(half.clamped(kSize).centre, half.centre) << "never past the edges on the way";
    // A zoom about a frame point keeps that point at every step.
    Vec2 at{-200, 100};
    PictureView from{1.2f, {50, 20}};
    PictureView to = from.zoomedAbout(at, 2, kSize);
    for (float t : {0.25f, 0.5f, 0.75f})
        expectNear(PictureView::between(from, to, t, kSize).toPicture(at), from.toPicture(at), "the point");
}

}  // namespace
}  // namespace sd::test
