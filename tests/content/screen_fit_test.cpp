// Every screen and pop-up of the game, as a player reaches them, on screens from a tall notched phone
// to a wide desktop monitor: nothing drawn or pressable reaches past the screen's edges, nothing laid
// inside the safe area reaches into a notch, and every button is big enough for a finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "menus/scroll_panel.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"
#include "screen/safe_area_new.h"
#include "tests/content/shown_scene.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

struct Shape {
    const char* name;
    int width, height;
    Rect safeArea;  // pixels, origin lower left; empty for the whole screen
    // In the editor, the notched phone whose safe area stands in on this screen (--editor --sim).
    SafeAreaNew::SimDevice simulated = SafeAreaNew::SimDevice::None;
};

// The notched phone's safe area leaves 132 pixels at the top and 102 at the bottom; turned, 132 at
// each side, 63 at the bottom and none at the top.
const Shape kShapes[] = {
    {"TallNotchedPhone", 1125, 2436, {0, 102, 1125, 2202}},
    {"Tallest_1x2_3", 1080, 2484, {}},
    {"Phone_9x16", 1080, 1920, {}},
    {"Phone_1200x1860", 1200, 1860, {}},
    {"Tablet_10x16", 1200, 1920, {}},
    {"Tablet_3x4", 1536, 2048, {}},
    {"Square", 1440, 1440, {}},
    {"Landscape_16x10", 1920, 1200, {}},
    {"Landscape_16x9", 1920, 1080, {}},
    {"Landscape_21x9", 2520, 1080, {}},
    {"Widest_2_3x1", 2484, 1080, {}},
    {"LandscapeNotchedPhone", 2436, 1125, {132, 63, 2172, 1062}},
    // The iPhone X's safe area, in fractions of the screen, on a window of another shape.
    {"SimulatedNotch_9x16", 1080, 1920, {}, SafeAreaNew::SimDevice::iPhoneX},
    {"SimulatedNotch_16x9", 1920, 1080, {}, SafeAreaNew::SimDevice::iPhoneX},
    {"SimulatedNotch_3x4", 1536, 2048, {}, SafeAreaNew::SimDevice::iPhoneXsMax},
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// A phone's density: 420 pixels an inch. A finger needs 7 mm.
constexpr float kPixelsPerMm = 420.0f / 25.4f;
constexpr float kFingerMm = 7;
constexpr float kPixel = 0.5f;

Rect wholeScreen(const Shape& shape) {
    return {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
}

Rect safeAreaOf(const Shape& shape) {
    if (shape.simulated != SafeAreaNew::SimDevice::None) {
        bool upright = shape.height > shape.width;
        const auto& device = shape.simulated == SafeAreaNew::SimDevice::iPhoneX
                                 ? SafeAreaNew::NSA_iPhoneX
                                 : SafeAreaNew::NSA_iPhoneXsMax;
        const Rect& n = device[upright ? 0 : 1];
        float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        return {n.x * w, n.y * h, n.width * w, n.height * h};
    }
    return shape.safeArea.width > 0 ? shape.safeArea : wholeScreen(shape);
}

bool inside(const Rect& r, const Rect& bounds) {
    return r.x >= bounds.x - kPixel && r.y >= bounds.y - kPixel &&
           r.x + r.width <= bounds.x + bounds.width + kPixel &&
           r.y + r.height <= bounds.y + bounds.height + kPixel;
}

bool overlaps(const Rect& r, const Rect& bounds) {
    return r.x < bounds.x + bounds.width && bounds.x < r.x + r.width && r.y < bounds.y + bounds.height &&
           bounds.y < r.y + r.height;
}

bool underSafeArea(const SceneObject& object) {
    for (const SceneObject* o = object.parent(); o; o = o->parent())
        if (o->get<SafeAreaNew>()) return true;
    return false;
}

std::string placed(const Rect& r) {
    return " at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
           ", " + std::to_string(r.height) + ")";
}

std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

class ScreenFit : public ::testing::TestWithParam<std::tuple<View, Shape>> {
protected:
    void SetUp() override {
        bool editor = shape().simulated != SafeAreaNew::SimDevice::None;
        SafeAreaNew::Sim = shape().simulated;
        Rect reported = editor ? wholeScreen(shape()) : safeAreaOf(shape());
        Screen screen{shape().width, shape().height, reported, editor};
        game = std::make_unique<TestGame>(SPOTDIFF_CONTENT_DIR, screen,
                                          std::map<std::string, int>{{"level", 8}});
        ASSERT_TRUE(game->start());
        std::string missing = reachView(*game, view());
        ASSERT_TRUE(missing.empty()) << missing;
    }
    void TearDown() override { SafeAreaNew::Sim = SafeAreaNew::SimDevice::None; }
    View view() const { return std::get<0>(GetParam()); }
    const Shape& shape() const { return std::get<1>(GetParam()); }

    // The objects the player sees or presses: active ones that draw or take presses. Backdrops are
    // left out: they cover the whole screen, notches included, and may reach past it.
    void forEachElement(const std::function<void(SceneObject&, const Rect&)>& check) {
        Rect screen = wholeScreen(shape());
        // An advertisement card covers the game: what it shows is what the player sees.
        World* card = game->app().ads().cardWorld();
        (card ? *card : game->world()).forEachObject([&](SceneObject& object) {
            if (!object.activeInHierarchy() || !object.rect()) return false;
            if (!object.get<Graphic>() && !object.get<Button>()) return false;
            Rect r = object.rect()->screenRect();
            if (r.width <= 0 || r.height <= 0) return false;  // not shown yet, or scaled away
            if (inside(screen, r)) return false;
            check(object, r);
            return false;
        });
    }

    bool onAnotherPage(const SceneObject& object, const Rect& r) const {
        Rect screen = wholeScreen(shape());
        auto* pages = game->behaviour<ScrollPanel>();
        if (!pages || overlaps(r, screen)) return false;
        for (const SceneObject* o = &object; o; o = o->parent())
            if (o == &pages->object()) return true;
        return false;
    }

    std::unique_ptr<TestGame> game;
};

TEST_P(ScreenFit, NothingReachesPastTheScreen) {
    Rect screen = wholeScreen(shape());
    forEachElement([&](SceneObject& object, const Rect& r) {
        if (onAnotherPage(object, r)) return;  // the carousel's other pages wait beside the screen
        EXPECT_TRUE(inside(r, screen)) << pathOf(object) << placed(r);
    });
}

TEST_P(ScreenFit, SafeAreaContentKeepsClearOfTheNotch) {
    Rect safe = safeAreaOf(shape());
    forEachElement([&](SceneObject& object, const Rect& r) {
        if (!underSafeArea(object) || onAnotherPage(object, r)) return;
        EXPECT_TRUE(inside(r, safe)) << pathOf(object) << placed(r);
    });
}

// The difference areas take their sizes from the level table; play_layout_test holds them to their
// own bound.
TEST_P(ScreenFit, EveryButtonIsBigEnoughForAFinger) {
    // A window standing in for a notched phone in the editor has a desktop's density, not a phone's.
    if (shape().simulated != SafeAreaNew::SimDevice::None) GTEST_SKIP() << "a desktop window";
    forEachElement([&](SceneObject& object, const Rect& r) {
        bool differenceArea =
            object.parent() && (object.parent()->name() == "Top" || object.parent()->name() == "Bottom");
        if (!object.get<Button>() || differenceArea || onAnotherPage(object, r)) return;
        EXPECT_GE(std::min(r.width, r.height) / kPixelsPerMm, kFingerMm)
            << pathOf(object) << " is too small:" << placed(r);
    });
}

std::vector<std::tuple<View, Shape>> everyViewOnEveryShape() {
    std::vector<std::tuple<View, Shape>> cases;
    for (View view : {View::Splash, View::Menu, View::Settings, View::Play, View::Pause, View::LevelCompleted,
                      View::LevelFailed, View::MissedDifferences, View::RewardedCard, View::InterstitialCard})
        for (const Shape& shape : kShapes) cases.emplace_back(view, shape);
    return cases;
}

// 12 CSS pixels of a phone, at its density: the least text the splash and the cards show.
constexpr float kLeastText = 12 * 420.0f / 160.0f;

class ReadableText : public ScreenFit {};

TEST_P(ReadableText, TheSplashAndTheCardsWriteLargeEnoughToRead) {
    forEachElement([&](SceneObject& object, const Rect& r) {
        auto* text = object.get<Text>();
        if (!text || text->text.empty()) return;
        float pixelsPerUnit = r.height / object.rect()->size().y;
        EXPECT_GE(text->fontSize * pixelsPerUnit, kLeastText)
            << pathOf(object) << " \"" << text->text << "\"";
    });
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<View, Shape>>& info) {
    return std::string(name(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit, ::testing::ValuesIn(everyViewOnEveryShape()), caseName);

std::vector<std::tuple<View, Shape>> screensWithTheirOwnTextOnEveryShape() {
    std::vector<std::tuple<View, Shape>> cases;
    for (View view : {View::Splash, View::RewardedCard, View::InterstitialCard})
        for (const Shape& shape : kShapes) cases.emplace_back(view, shape);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReadableText, ::testing::ValuesIn(screensWithTheirOwnTextOnEveryShape()),
                         caseName);

}  // namespace
}  // namespace sd::test
