// A scene laid out anew while it runs, when the screen turns between upright and wider than tall or
// the game asks for another scene's layout: what the layouts differ in changes, what the game did to
// its objects stays.
#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

// Builds small scenes from JSON text, loads them on an upright or a wide screen, then turns the
// screen or asks for another scene's layout and compares object values and log lines with what
// each layout says. The Relayout tests share one fixture that loads "Board" upright and a helper
// that changes objects as a game would, so each can tell values that follow the layout from values
// that must survive it. The template tests build their own content and check a landscape layout
// held by a prefab. Screens made here have a rectangle that covers them whole, so only their shape
// and size differ.
Screen whole(int width, int height) {
    return {width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)}, false};
}

// "Board" is laid out for both shapes; "Side" is a second scene file laying the same objects out
// its own way.
constexpr const char* kBoard = R"({"objects": [
  {"name": "Canvas",
   "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                  {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "screenMatchMode": "expand"}],
   "landscape": {
     "components": [{"type": "CanvasScaler", "referenceResolution": [1920, 1080]}],
     "override": {
       "Bar": {"position": [-800, 0], "components": [{"type": "RectTransform", "size": [200, 1000]}]},
       "Bar/Clock": {"components": [{"type": "Text", "fontSize": 40}]},
       "Banner": {"active": false}}},
   "children": [
     {"name": "Bar", "position": [0, 860], "components": [{"type": "RectTransform", "size": [1000, 160]}],
      "children": [
        {"name": "Clock", "components": [{"type": "RectTransform", "size": [200, 80]},
                                         {"type": "Text", "text": "02:00", "fontSize": 60}]},
        {"name": "Box", "position": [-100, 0], "components": [{"type": "RectTransform", "size": [80, 80]}]},
        {"name": "Box", "position": [100, 0], "components": [{"type": "RectTransform", "size": [80, 80]}]}]},
     {"name": "Banner", "position": [0, -860], "components": [{"type": "RectTransform", "size": [600, 100]}]},
     {"name": "Piece", "position": [10, 20], "components": [{"type": "RectTransform", "size": [50, 50]}]}]}]})";

// There is no landscape block here, so these values hold for either screen shape. Against Board
// turned wide, the boxes stand one above the other at y 100 and -100 instead of side by side at x
// -100 and 100, the clock's font is 60 instead of 40, and the banner is not switched off.
constexpr const char* kSide = R"({"objects": [
  {"name": "Canvas",
   "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                  {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "screenMatchMode": "expand"}],
   "children": [
     {"name": "Bar", "position": [-800, 0], "components": [{"type": "RectTransform", "size": [200, 1000]}],
      "children": [
        {"name": "Clock", "components": [{"type": "RectTransform", "size": [200, 80]},
                                         {"type": "Text", "text": "02:00", "fontSize": 60}]},
        {"name": "Box", "position": [0, 100], "components": [{"type": "RectTransform", "size": [80, 80]}]},
        {"name": "Box", "position": [0, -100], "components": [{"type": "RectTransform", "size": [80, 80]}]}]},
     {"name": "Banner", "position": [0, -860], "components": [{"type": "RectTransform", "size": [600, 100]}]},
     {"name": "Piece", "position": [10, 20], "components": [{"type": "RectTransform", "size": [50, 50]}]}]}]})";

class Relayout : public ::testing::Test {
protected:
    // The files have to be written before the game is built on their directory, and the game
    // starts upright so that a later resize to 1920x1080 is a real turn.
    void SetUp() override {
        content.file("build.json", R"({"scenes": ["Board", "Side"]})")
            .file("scenes/Board.json", kBoard)
            .file("scenes/Side.json", kSide);
        game = std::make_unique<TestGame>(content.dir(), whole(1080, 1920));
        ASSERT_TRUE(game->load("Board"));
    }
    SceneObject& at(const std::string& path) {
        SceneObject* object = game->find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    Vec2 size(const std::string& path) { return at(path).rect()->sizeDelta; }
    // What a game does to its objects: a clock that has run, a piece it moved, a copy it added.
    void play() {
        // Both layouts of Board agree on this text and on the piece's position, so a relayout has
        // no reason to touch either.
        at("Canvas/Bar/Clock").get<Text>()->text = "01:44";
        at("Canvas/Piece").setAnchoredPosition({300, 400, 0});
        // Bar already holds the clock and two boxes, so the copy becomes its fourth child, which
        // the tests read as child(3).
        SceneObject* copy = game->world().instantiate(at("Canvas/Bar/Box"));
        copy->attachTo(&at("Canvas/Bar"));
        copy->setAnchoredPosition({7, 7, 0});
    }

    // Declared before the game so that it is destroyed after it: the directory the game was given
    // outlasts the game.
    TempContent content;
    std::unique_ptr<TestGame> game;
};

TEST_F(Relayout, ATurnedScreenTakesTheLandscapeLayoutAndKeepsWhatTheGameDid) {
    play();
    // The turn is checked only after a frame has run, unlike a direct call of relayout, whose
    // result another test reads at once.
    game->resize(whole(1920, 1080));
    game->frames(1);
    EXPECT_EQ(at("Canvas").get<CanvasScaler>()->referenceResolution, (Vec2{1920, 1080}));
    EXPECT_EQ(at("Canvas/Bar").anchoredPosition(), (Vec3{-800, 0, 0}));
    EXPECT_EQ(size("Canvas/Bar"), (Vec2{200, 1000}));
    // The landscape override names only the font size of this Text, so 60 becomes 40 while the
    // text itself is left to the game.
    EXPECT_EQ(at("Canvas/Bar/Clock").get<Text>()->fontSize, 40);
    EXPECT_FALSE(at("Canvas/Banner").activeSelf());
    EXPECT_EQ(at("Canvas/Bar/Clock").get<Text>()->text, "01:44") << "what both layouts agree on stays";
    EXPECT_EQ(at("Canvas/Piece").anchoredPosition(), (Vec3{300, 400, 0}));
    SceneObject& bar = at("Canvas/Bar");
    // A fatal check, since child(3) below needs the fourth child; it also shows that the relayout
    // neither dropped the copy nor added objects under Bar.
    ASSERT_EQ(bar.childCount(), 4);
    EXPECT_EQ(bar.child(3)->anchoredPosition(), (Vec3{7, 7, 0})) << "a copy is no object of the file";
    EXPECT_EQ(game->world().activeSceneName(), "Board");
    EXPECT_TRUE(game->saw("info Scene 'Board' laid out as 'Board' for a 1920x1080 screen"));
}

// Goes there and back: Bar moves from (0, 860) to (-800, 0) and must return to exactly (0, 860),
// and the banner must be switched on again. The piece is at (10, 20) in both layouts, so the
// game's (300, 400) outlives both turns.
TEST_F(Relayout, TurnedBackEveryValueOfTheUprightLayoutReturns) {
    play();
    game->resize(whole(1920, 1080));
    game->frames(1);
    game->resize(whole(1080, 1920));
    game->frames(1);
    EXPECT_EQ(at("Canvas").get<CanvasScaler>()->referenceResolution, (Vec2{1080, 1920}));
    EXPECT_EQ(at("Canvas/Bar").anchoredPosition(), (Vec3{0, 860, 0}));
    EXPECT_EQ(size("Canvas/Bar"), (Vec2{1000, 160}));
    EXPECT_EQ(at("Canvas/Bar/Clock").get<Text>()->fontSize, 60);
    EXPECT_TRUE(at("Canvas/Banner").activeSelf());
    EXPECT_EQ(at("Canvas/Piece").anchoredPosition(), (Vec3{300, 400, 0}));
}

TEST_F(Relayout, AnotherScenesLayoutMatchesObjectsOfOneNameByTheirOrder) {
    play();
    game->resize(whole(1920, 1080));
    game->frames(1);
    // Takes effect within the call: the checks below run before another frame does.
    game->world().relayout("Side");
    EXPECT_EQ(game->world().activeSceneName(), "Side");
    SceneObject& bar = at("Canvas/Bar");
    // Both boxes have the path Canvas/Bar/Box, so only their order tells them apart. Child 0 is
    // the clock; the first box goes from (-100, 0) to (0, 100), the second from (100, 0) to (0,
    // -100), and the game's copy, which has no partner in Side, stays at (7, 7).
    EXPECT_EQ(bar.child(1)->anchoredPosition(), (Vec3{0, 100, 0}));
    EXPECT_EQ(bar.child(2)->anchoredPosition(), (Vec3{0, -100, 0}));
    EXPECT_EQ(bar.child(3)->anchoredPosition(), (Vec3{7, 7, 0}));
    EXPECT_TRUE(at("Canvas/Banner").activeSelf()) << "Side shows the banner turned";
    // Further frames on an unchanged screen must not lay the scene out again, so the line from the
    // call above stays the only one.
    game->frames(2);
    EXPECT_EQ(game->count("info Scene 'Board' laid out as 'Side' for a 1920x1080 screen"), 1);
    EXPECT_EQ(game->count("info Scene 'Side' laid out as 'Side' for a 1920x1080 screen"), 0)
        << "Side is laid out for this screen already";
}

TEST_F(Relayout, AScenesLayoutThatCannotBeBuiltIsSaidOnceAndTheSceneKeepsItsOwn) {
    // No scene of this name exists in the content, so the request fails. The turn and the three
    // frames that follow give the game chances to repeat the error, yet it may appear once only.
    game->world().relayout("Missing");
    game->resize(whole(1920, 1080));
    game->frames(3);
    EXPECT_EQ(game->world().activeSceneName(), "Board");
    EXPECT_EQ(game->count("error Scene 'Board' cannot be laid out as 'Missing'; it keeps its layout"), 1);
    // Still the upright value, although the screen is now wide and Board has a landscape layout
    // with 1920x1080.
    EXPECT_EQ(at("Canvas").get<CanvasScaler>()->referenceResolution, (Vec2{1080, 1920}));
}

// A template laid out its own way on a screen wider than tall: every copy a scene makes of it takes
// that layout, under what the scene says of the copy.
TEST(TemplateLandscape, EveryCopyInASceneTakesItAndTheScenesOwnWordsWin) {
    TempContent content;
    // The button has three possible places: (0, -300) from the template, (300, 0) from its
    // landscape block, and (-50, -50) from the scene for the copy named Moved, which must win over
    // both others.
    content.file("build.json", R"({"scenes": ["Cards"]})")
        .file("prefabs/Card.json",
              R"({"name": "Card", "components": [{"type": "RectTransform", "size": [600, 900]}],
            "landscape": {"components": [{"type": "RectTransform", "size": [900, 600]}],
                          "override": {"Button": {"position": [300, 0]}}},
            "children": [{"name": "Button", "position": [0, -300],
                          "components": [{"type": "RectTransform", "size": [200, 80]}]}]})")
        .file("scenes/Cards.json", R"({"objects": [
            {"prefab": "Card", "name": "Plain"},
            {"prefab": "Card", "name": "Moved", "override": {"Button": {"position": [-50, -50]}}}]})");
    // Each pass loads on one shape and then turns to the other, so the layout is tested both as
    // chosen at load and as changed while running. A new game per pass keeps the first turn out of
    // the second.
    for (bool turned : {false, true}) {
        TestGame game(content.dir(), turned ? whole(1920, 1080) : whole(1080, 1920));
        ASSERT_TRUE(game.load("Cards"));
        EXPECT_EQ(game.find("Plain")->rect()->sizeDelta, turned ? (Vec2{900, 600}) : (Vec2{600, 900}));
        EXPECT_EQ(game.find("Plain/Button")->anchoredPosition(),
                  turned ? (Vec3{300, 0, 0}) : (Vec3{0, -300, 0}));
        EXPECT_EQ(game.find("Moved/Button")->anchoredPosition(), (Vec3{-50, -50, 0}));
        game.resize(turned ? whole(1080, 1920) : whole(1920, 1080));
        game.frames(1);
        EXPECT_EQ(game.find("Plain")->rect()->sizeDelta, turned ? (Vec2{600, 900}) : (Vec2{900, 600}))
            << "turned over, the copy takes the other layout";
    }
}

TEST(TemplateLandscape, OneInsideATemplateBelowItsTopObjectIsRefused) {
    TempContent content;
    // Inner sits below the template's top object, and its landscape block is empty: having the
    // block there is enough for the load to fail, whatever it would change.
    content.file("build.json", R"({"scenes": ["Cards"]})")
        .file("prefabs/Card.json", R"({"name": "Card", "children": [{"name": "Inner", "landscape": {}}]})")
        .file("scenes/Cards.json", R"({"objects": [{"prefab": "Card"}]})");
    TestGame game(content.dir(), whole(1920, 1080));
    EXPECT_FALSE(game.load("Cards"));
    // The message is looked for as a part of any line, so the test depends neither on the text
    // around it nor on how many other lines the failed load writes.
    bool said = false;
    for (const std::string& line : game.lines())
        said |= line.find("only a scene or a template's top object can have a landscape layout") !=
                std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace sd::test
