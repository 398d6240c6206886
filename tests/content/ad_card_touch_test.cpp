// The advertisement cards take touches as the pop-ups do: from a card's first frame to the frame
// after it closes, no tap - on the card, on its Skip or close button, or beside them - reaches the
// play screen under it, a press and release in one frame included; and a press that began before
// a card opened is neither a click on the card nor, once it is gone, a tap on the game. Played on
// level 1, whose video card's Skip lies over a difference, upright and on its side.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "gameplay/game_play.h"
#include "platform/ads/ad_card.h"
#include "platform/ads/simulated_advertising.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"
#include "tests/content/shown_scene.h"

namespace sd::test {
namespace {

enum class Card { Rewarded, Interstitial };
enum class Moment {
    FirstFrame,
    WhileUp,
    ClosingFrame,
    FrameAfterClose,
    PressBeforeOpen,
    PressHeldThroughCard
};
enum class Tap { OneFrame, TwoFrames };
const char* name(Card card) { return card == Card::Rewarded ? "Rewarded" : "Interstitial"; }
const char* name(Moment moment) {
    static const char* names[] = {"FirstFrame",      "WhileUp",         "ClosingFrame",
                                  "FrameAfterClose", "PressBeforeOpen", "PressHeldThroughCard"};
    return names[static_cast<int>(moment)];
}
const char* name(Tap tap) { return tap == Tap::OneFrame ? "OneFrameTap" : "TwoFrameTap"; }
void PrintTo(Card card, std::ostream* out) { *out << name(card); }
void PrintTo(Moment moment, std::ostream* out) { *out << name(moment); }
void PrintTo(Tap tap, std::ostream* out) { *out << name(tap); }

GamePlay& board(TestGame& game) { return *game.behaviour<GamePlay>(); }
SimulatedAdvertising& ads(TestGame& game) { return *game.app().simulatedAds(); }
AdCard* card(TestGame& game) {
    World* world = ads(game).cardWorld();
    return world ? world->findObjectOfType<AdCard>() : nullptr;
}

Vec2 middle(const SceneObject& o) {
    Rect r = o.rect()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Opens the card from the play screen, as the hint button or a level end does; the card's first
// frame is the next one.
void openCard(TestGame& game, Card kind) {
    if (kind == Card::Rewarded) board(game).Hint();
    else game.app().ads().show();
    ASSERT_NE(card(game), nullptr);
}

// Where the card's own button lies, and what a tap there does.
Vec2 cardButton(TestGame& game) { return middle(*card(game)->closeButton); }
void letTheCardClose(TestGame& game) { card(game)->closeAfter = 0; }
// Closes the card through its button, as a finger would; the frame of the click is the card's
// closing frame.
void closeByItsButton(TestGame& game, Card kind) {
    letTheCardClose(game);
    if (kind == Card::Rewarded) card(game)->Skip();
    else card(game)->Close();
}

// What a tap under the card could reach: each difference area not yet found, both pictures' free
// spots, the pause and hint buttons, and the card's button, which lies over a difference.
std::vector<Vec2> behind(TestGame& game) {
    std::vector<Vec2> points;
    GamePlay& play = board(game);
    for (const std::vector<ObjectRef>* areas : {&play.topMarks, &play.bottomMarks})
        for (const ObjectRef& area : *areas) points.push_back(middle(*area));
    for (const ObjectRef* picture : {&play.topObject, &play.bottomObject}) {
        Rect r = (*picture)->rect()->screenRect();
        points.push_back({r.x + 20, r.y + 20});
    }
    for (const char* path : {"TopPanel/Pause", "TopPanel/Hint"})
        if (SceneObject* o = game.find(path)) points.push_back(middle(*o));
    return points;
}

struct Seen {
    int found, wrongTaps, pauses, finds;
    friend bool operator==(const Seen&, const Seen&) = default;
};
void PrintTo(const Seen& s, std::ostream* out) {
    *out << "found " << s.found << ", wrong taps " << s.wrongTaps << ", pauses " << s.pauses << ", finds "
         << s.finds;
}
Seen seen(TestGame& game) {
    auto count = [&](const std::string& prefix) {
        int n = 0;
        for (const std::string& line : game.lines()) n += line.rfind(prefix, 0) == 0;
        return n;
    };
    GamePlay& play = board(game);
    return {play.markCounter, count("audio start wrongSound"), play.pausePrefab->activeSelf(),
            count("audio start correctSound")};
}

void tapAt(TestGame& game, Vec2 p, Tap tap) {
    if (tap == Tap::OneFrame) {
        game.pointerFrame({false, true, true, p});
    } else {
        game.pointerFrame({true, true, false, p});
        game.pointerFrame({false, false, true, p});
    }
}

// A tap at `p` at the moment the case names, with the card opened and gone again around it; what
// the game had seen before the card opened is in `before`.
void tapAtTheMoment(TestGame& game, Card kind, Moment moment, Tap tap, Vec2 p, Seen& before) {
    bool pressFirst = moment == Moment::PressBeforeOpen || moment == Moment::PressHeldThroughCard;
    if (pressFirst) game.pointerFrame({true, true, false, p});  // the game's: a find or a miss
    before = seen(game);
    openCard(game, kind);
    switch (moment) {
        case Moment::FirstFrame:
            tapAt(game, p, tap);
            break;
        case Moment::WhileUp:
            game.frames(60);
            tapAt(game, p, tap);
            break;
        case Moment::ClosingFrame:
            // The card ends in the frame of the tap: the video runs out, or its button is clicked.
            game.frames(30);
            if (kind == Card::Rewarded) {
                card(game)->videoLength = 0.01f;
                tapAt(game, p, tap);
            } else {
                letTheCardClose(game);
                tapAt(game, cardButton(game), tap);
            }
            break;
        case Moment::FrameAfterClose:
            game.frames(30);
            closeByItsButton(game, kind);
            game.frames(1);
            EXPECT_EQ(card(game), nullptr);
            tapAt(game, p, tap);
            break;
        case Moment::PressBeforeOpen: {
            Vec2 button = cardButton(game);
            letTheCardClose(game);
            game.pointerFrame({true, false, false, button});
            game.pointerFrame({false, false, true, button});
            EXPECT_NE(card(game), nullptr) << "a press from before the card clicked its button";
            break;
        }
        case Moment::PressHeldThroughCard:
            game.frames(30);
            closeByItsButton(game, kind);
            game.frames(3);
            EXPECT_EQ(card(game), nullptr);
            game.pointerFrame({false, false, true, p});
            break;
    }
    if (card(game)) closeByItsButton(game, kind);
    game.frames(3);
}

using Case = std::tuple<Card, Moment, Tap, ScreenSize>;

class AdCardTouches : public ::testing::TestWithParam<Case> {};

TEST_P(AdCardTouches, ReachNothingUnderTheCard) {
    const auto& [kind, moment, tap, screen] = GetParam();
    std::unique_ptr<TestGame> game = showScene(playSceneFor(screen), screen);
    ASSERT_NE(game, nullptr);
    ads(*game).overrideReady(true);
    game->frames(1);
    board(*game).StopTimer();  // the clock stands still, so that no tick ends the level meanwhile
    std::vector<Vec2> points = behind(*game);
    openCard(*game, kind);
    points.push_back(cardButton(*game));
    closeByItsButton(*game, kind);
    game->frames(3);
    for (Vec2 p : points) {
        Seen before{};
        tapAtTheMoment(*game, kind, moment, tap, p, before);
        ASSERT_EQ(seen(*game), before) << "a tap at " << p.x << ", " << p.y << " reached the game";
        ASSERT_FALSE(board(*game).levelCompleted());
    }
    EXPECT_EQ(errorLines(*game), "");
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [kind, moment, tap, size] = info.param;
    bool press = moment == Moment::PressBeforeOpen || moment == Moment::PressHeldThroughCard;
    return std::string(name(kind)) + "_" + name(moment) + (press ? "" : std::string("_") + name(tap)) + "_" +
           toString(size);
}

const auto kSizes = ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1920, 1080});
const auto kCards = ::testing::Values(Card::Rewarded, Card::Interstitial);

INSTANTIATE_TEST_SUITE_P(Taps, AdCardTouches,
                         ::testing::Combine(kCards,
                                            ::testing::Values(Moment::FirstFrame, Moment::WhileUp,
                                                              Moment::ClosingFrame, Moment::FrameAfterClose),
                                            ::testing::Values(Tap::OneFrame, Tap::TwoFrames), kSizes),
                         caseName);
// A press has no tap of its own to vary.
INSTANTIATE_TEST_SUITE_P(
    Presses, AdCardTouches,
    ::testing::Combine(kCards, ::testing::Values(Moment::PressBeforeOpen, Moment::PressHeldThroughCard),
                       ::testing::Values(Tap::OneFrame), kSizes),
    caseName);

}  // namespace
}  // namespace sd::test
