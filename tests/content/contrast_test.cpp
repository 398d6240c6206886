// Every text and mark of the game can be read against what lies behind it, judged on the screens as
// a phone shows them, upright and turned. Each text is measured as drawn: the screen is drawn again
// without that one text, which leaves the pixels behind it (other texts beneath it, such as a
// shadow, included), and the text's colour as it lands on each of its pixels is compared with the
// pixel behind it there. The worst pixel counts. Text needs 4.5:1, or 3:1 from 18.7 px up (every
// text of the game is bold), and is at least 12 px. A mark is measured the same way, drawn without
// it: everywhere along it some part of it within a few pixels (its outline or its core) stands
// 3:1 from the picture behind. The game's name in its title, white on a navy shadow, is its
// logotype, which the rules for text leave free.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ads/advertising.h"
#include "platform/draw/rasterizer.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"
#include "tests/content/shown_scene.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

constexpr float kBoldLargeText = 18.7f;  // px
constexpr float kSmallestText = 12;      // px
constexpr double kTextRatio = 4.5, kLargeTextRatio = 3, kMarkRatio = 3;
constexpr int kMarkReach = 4;  // px around a mark's pixel where another part of it may stand out
// A mark covers a pixel where drawing it in black or in white changes that pixel visibly.
constexpr int kMarkChange = 24;  // of the three channels' 765

// The advertisement cards a player meets, shown over the menu.
enum class Card { None, Interstitial, Rewarded };

struct Case {
    View view;
    Card card;
    ScreenSize size;
};

std::string caseName(const Case& c) {
    std::string card = c.card == Card::Interstitial ? "Interstitial"
                       : c.card == Card::Rewarded   ? "Rewarded"
                                                    : "";
    return (card.empty() ? std::string(name(c.view)) : card) + "_" + toString(c.size);
}

void PrintTo(const Case& c, std::ostream* out) { *out << caseName(c); }

// The pop-up whose texts are read on that view: what lies under its backdrop is not meant to be.
const char* judgedRoot(View view) {
    switch (view) {
        case View::Settings:
            return "SettingsPanel";
        case View::Pause:
            return "PausePanel";
        case View::LevelCompleted:
            return "LevelCompletedPanel";
        case View::LevelFailed:
            return "LevelFailedPanel";
        case View::GameCompleted:
            return "GameCompletedPanel";
        default:
            return nullptr;
    }
}

// WCAG's relative luminance of an sRGB colour of bytes.
double luminance(const std::uint8_t* rgb) {
    double linear[3];
    for (int i = 0; i < 3; ++i) {
        double c = rgb[i] / 255.0;
        linear[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double ratio(const std::uint8_t* a, const std::uint8_t* b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int difference(const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

Canvas8 draw(TestGame& game) {
    Screen screen = game.world().screen();
    Canvas8 canvas = filledCanvas(screen.width, screen.height, pack(Color{0, 0, 0, 1}));
    rasterize(game.app().drawList(), game.app().resources().textures(), canvas);
    return canvas;
}

// The screen drawn without one graphic: its colour made clear for one drawing.
Canvas8 drawWithout(TestGame& game, Graphic& graphic) {
    Color kept = graphic.color;
    graphic.color.a = 0;
    Canvas8 canvas = draw(game);
    graphic.color = kept;
    return canvas;
}

bool inLogotype(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->name() == "Title" && o->findChild("Shadow")) return true;
    return false;
}

std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

struct TextFigure {
    double contrast = 0;  // the worst pixel's
    float pixels = 0;     // the text's size on the screen
    int covered = 0;      // pixels the text changes
};

// The text's drawn colour at full coverage over each of its pixels, against the pixel behind it.
// Its opacity (its own and the pop-up's it sits in) is read from its most covered pixel.
TextFigure measureText(const Canvas8& shown, const Canvas8& behind, const Text& text) {
    std::uint8_t colour[3] = {static_cast<std::uint8_t>(std::lround(text.color.r * 255)),
                              static_cast<std::uint8_t>(std::lround(text.color.g * 255)),
                              static_cast<std::uint8_t>(std::lround(text.color.b * 255))};
    std::vector<std::size_t> glyph;
    double opacity = 0;
    for (std::size_t i = 0; i < shown.rgba.size(); i += 4) {
        const std::uint8_t* a = &shown.rgba[i];
        const std::uint8_t* b = &behind.rgba[i];
        if (difference(a, b) == 0) continue;
        glyph.push_back(i);
        double along = 0, length = 0;
        for (int c = 0; c < 3; ++c) {
            along += (a[c] - b[c]) * double(colour[c] - b[c]);
            length += double(colour[c] - b[c]) * (colour[c] - b[c]);
        }
        if (length > 0) opacity = std::max(opacity, std::clamp(along / length, 0.0, 1.0));
    }
    TextFigure figure;
    figure.covered = static_cast<int>(glyph.size());
    figure.contrast = glyph.empty() ? 0 : 1e9;
    for (std::size_t i : glyph) {
        const std::uint8_t* b = &behind.rgba[i];
        std::uint8_t landed[3];
        for (int c = 0; c < 3; ++c)
            landed[c] = static_cast<std::uint8_t>(std::lround(opacity * colour[c] + (1 - opacity) * b[c]));
        figure.contrast = std::min(figure.contrast, ratio(landed, b));
    }
    Rect local = text.object().rect()->rect();
    Rect screen = text.object().rect()->screenRect();
    figure.pixels = local.height > 0 ? text.fontSize * screen.height / local.height : 0;
    return figure;
}

// Along the edge of the mark's footprint, the best contrast within reach of each of its pixels;
// the worst of those. The edge is what shows a mark's shape: a filled dot's middle may match what
// lies behind it, and so may a light band of a ring over a light picture, as long as the outline
// does not. `footprint` holds the pixels the mark covers.
double measureMark(const Canvas8& shown, const Canvas8& behind, const std::vector<bool>& footprint) {
    int w = shown.width, h = shown.height;
    auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && footprint[std::size_t(y) * w + x];
    };
    double worst = 0;
    bool any = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool edge = covered(x, y) && (!covered(x - 1, y) || !covered(x + 1, y) || !covered(x, y - 1) ||
                                          !covered(x, y + 1));
            if (!edge) continue;
            double best = 0;
            for (int dy = -kMarkReach; dy <= kMarkReach; ++dy)
                for (int dx = -kMarkReach; dx <= kMarkReach; ++dx)
                    if (covered(x + dx, y + dy))
                        best =
                            std::max(best, ratio(shown.pixel(x + dx, y + dy), behind.pixel(x + dx, y + dy)));
            worst = any ? std::min(worst, best) : best;
            any = true;
        }
    return worst;
}

class Contrast : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        Screen screen{c.size.width,
                      c.size.height,
                      {0, 0, static_cast<float>(c.size.width), static_cast<float>(c.size.height)},
                      false};
        game = std::make_unique<TestGame>(SPOTDIFF_CONTENT_DIR, screen,
                                          std::map<std::string, int>{{"level", 8}});
        ASSERT_TRUE(game->start());
        std::string missing = reachView(*game, c.view);
        ASSERT_TRUE(missing.empty()) << missing;
        if (c.card == Card::Interstitial) game->app().ads().show();
        if (c.card == Card::Rewarded) game->app().ads().show(GameController::kRewardedVideo, {});
        if (c.card != Card::None) {
            // The game's clock stands still under a card; its button takes taps after the wait.
            game->frames(static_cast<int>(4 / TestGame::kFrame));
            ASSERT_NE(game->app().ads().cardWorld(), nullptr) << "no card shown";
        }
        shown = draw(*game);
    }

    // The world whose texts are read, and under which object.
    World& judgedWorld() {
        World* card = game->app().ads().cardWorld();
        return card ? *card : game->world();
    }
    bool judged(const SceneObject& object) {
        const char* root = GetParam().card == Card::None ? judgedRoot(GetParam().view) : nullptr;
        if (!root) return true;
        for (const SceneObject* o = &object; o; o = o->parent())
            if (o->name() == root) return true;
        return false;
    }
    void forEachShown(const std::function<void(SceneObject&)>& visit) {
        judgedWorld().forEachObject([&](SceneObject& object) {
            if (object.activeInHierarchy() && judged(object)) visit(object);
            return false;
        });
    }

    // The pixels a graphic covers, wherever its colours lie: those that drawing it in black or
    // in white changes, over the screen drawn without it.
    std::vector<bool> footprintOf(Graphic& graphic) {
        Color kept = graphic.color;
        Canvas8 behind = drawWithout(*game, graphic);
        graphic.color = Color{0, 0, 0, 1};
        Canvas8 black = draw(*game);
        graphic.color = Color{1, 1, 1, 1};
        Canvas8 white = draw(*game);
        graphic.color = kept;
        std::vector<bool> footprint(behind.rgba.size() / 4);
        for (std::size_t i = 0; i < footprint.size(); ++i)
            footprint[i] = difference(&black.rgba[i * 4], &behind.rgba[i * 4]) > kMarkChange ||
                           difference(&white.rgba[i * 4], &behind.rgba[i * 4]) > kMarkChange;
        return footprint;
    }

    std::unique_ptr<TestGame> game;
    Canvas8 shown;
};

TEST_P(Contrast, EveryTextStandsOutFromWhatLiesBehindIt) {
    int measured = 0;
    forEachShown([&](SceneObject& object) {
        auto* text = object.get<Text>();
        if (!text || text->text.empty() || text->color.a <= 0 || !object.rect() || inLogotype(object)) return;
        TextFigure figure = measureText(shown, drawWithout(*game, *text), *text);
        if (figure.covered == 0) return;  // clipped away: another page of the carousel
        ++measured;
        double needed = figure.pixels >= kBoldLargeText ? kLargeTextRatio : kTextRatio;
        EXPECT_GE(figure.contrast, needed)
            << pathOf(object) << " \"" << text->text << "\" at " << figure.pixels << " px";
        // The advertisement cards take their sizes from a layout of their own for each shape.
        if (GetParam().card == Card::None) {
            EXPECT_GE(figure.pixels, kSmallestText) << pathOf(object) << " \"" << text->text << "\"";
        }
    });
    EXPECT_GT(measured, 0) << "no text measured";
}

// The rings of the missed differences, over any picture, and the carousel's page dots.
TEST_P(Contrast, EveryMarkStandsOutFromWhatLiesBehindIt) {
    int measured = 0;
    forEachShown([&](SceneObject& object) {
        bool ring = object.name() == "Missed";
        bool dot = object.parent() && object.parent()->name() == "Dots";
        auto* image = object.get<Image>();
        if ((!ring && !dot) || !image) return;
        double contrast = measureMark(shown, drawWithout(*game, *image), footprintOf(*image));
        if (contrast == 0) return;
        ++measured;
        EXPECT_GE(contrast, kMarkRatio) << pathOf(object);
    });
    bool hasMarks = GetParam().card == Card::None &&
                    (GetParam().view == View::Menu || GetParam().view == View::MissedDifferences);
    if (hasMarks) {
        EXPECT_GT(measured, 0) << "no mark measured";
    }
}

std::vector<Case> everyScreenUprightAndTurned() {
    std::vector<Case> cases;
    for (ScreenSize size : {ScreenSize{390, 844}, ScreenSize{844, 390}}) {
        for (View view :
             {View::Splash, View::Menu, View::Settings, View::Play, View::Pause, View::LevelCompleted,
              View::LevelFailed, View::MissedDifferences, View::GameCompleted})
            cases.push_back({view, Card::None, size});
        for (Card card : {Card::Interstitial, Card::Rewarded}) cases.push_back({View::Menu, card, size});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, Contrast, ::testing::ValuesIn(everyScreenUprightAndTurned()),
                         [](const ::testing::TestParamInfo<Case>& info) { return caseName(info.param); });

}  // namespace
}  // namespace sd::test
