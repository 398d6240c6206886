// Scene objects, template copies, the UI's rectangles and hit test, buttons, and scene files.
#include <gtest/gtest.h>

#include <set>

#include "platform/audio/audio_clip.h"
#include "platform/scene/audio_source.h"
#include "platform/draw/font.h"
#include "platform/base/file_bytes.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_painter.h"
#include "tests/platform/engine/probe.h"
#include "tests/support/test_game.h"
#include "platform/testing/recording_log.h"

namespace sd::test {
namespace {

// A canvas of 1080 x 1920 units on a 540 x 960 screen (half scale), with two overlapping images,
// a button bound to a probe, and a template whose probe refers into itself and out of it.
const char* kUi = R"({"objects": [
  {"name": "Canvas", "components": [
      {"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}],
   "children": [
     {"name": "Back", "position": [0, 0], "components": [{"type": "RectTransform", "size": [400, 400]}, {"type": "Image"}]},
     {"name": "Front", "position": [100, 0], "components": [{"type": "RectTransform", "size": [400, 400]}, {"type": "Image"}]},
     {"name": "Ghost", "components": [{"type": "RectTransform", "size": [400, 400]}, {"type": "Image", "raycastTarget": false}]},
     {"name": "Off", "active": false, "components": [{"type": "RectTransform", "size": [2000, 2000]}, {"type": "Image"}]},
     {"name": "Corner", "position": [-20, -20], "components": [
         {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [100, 50]}]},
     {"name": "Go", "position": [0, -600], "components": [
         {"type": "RectTransform", "size": [200, 100]}, {"type": "Image"},
         {"type": "Button", "onClick": [{"target": "Target", "component": "Probe", "operation": "PingWithNumber", "argument": 7}]}]}
   ]},
  {"name": "Target", "components": [{"type": "Probe", "label": "t", "other": {"prefab": "Thing"}}]}
]})";

const char* kThing =
    R"({"name": "Thing", "components": [{"type": "Probe", "label": "thing", "other": "Thing/Part"}],
  "children": [{"name": "Part", "components": [{"type": "Probe", "label": "part", "other": "Thing"}]}]})";

class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        content.file("build.json", R"({"scenes": ["Ui"]})")
            .file("scenes/Ui.json", kUi)
            .file("prefabs/Thing.json", kThing);
        game = std::make_unique<TestGame>(content.dir(), Screen{540, 960, {0, 0, 540, 960}, false},
                                          std::map<std::string, int>{}, registerProbe);
        ASSERT_TRUE(game->load("Ui"));
    }
    TempContent content;
    std::unique_ptr<TestGame> game;
};

TEST_F(ObjectsTest, RectanglesMapToTheScreenThroughTheCanvasScale) {
    Rect back = game->find("Back")->rect()->screenRect();
    EXPECT_FLOAT_EQ(back.width, 200);
    EXPECT_FLOAT_EQ(back.x, 270 - 100);
    // Anchored to the top-right corner with its pivot there, 20 units in from both edges.
    SceneObject* corner = game->find("Canvas/Corner");
    EXPECT_FLOAT_EQ(corner->localPosition().x, 540 - 20);
    EXPECT_FLOAT_EQ(corner->localPosition().y, 960 - 20);
    Rect r = corner->rect()->screenRect();
    EXPECT_FLOAT_EQ(r.x + r.width, 540 - 10);
    EXPECT_FLOAT_EQ(r.y + r.height, 960 - 10);
    // Setting the local position moves the anchored position to match.
    corner->setLocalPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(corner->anchoredPosition().x, -540);
}

TEST_F(ObjectsTest, TheHitTestListsTargetsTopmostFirst) {
    std::vector<Graphic*> hits = raycast(game->world(), {270 + 60, 480});  // inside Back and Front
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->object().name(), "Front");
    EXPECT_EQ(hits[1]->object().name(), "Back");
    EXPECT_TRUE(raycast(game->world(), {5, 5}).empty());  // only the inactive "Off" covers it
    game->find("Front")->setAsLastSibling();
    game->find("Back")->setAsLastSibling();
    EXPECT_EQ(raycast(game->world(), {270 + 60, 480})[0]->object().name(), "Back");
}

TEST_F(ObjectsTest, AClickIsAPressAndAReleaseOnTheSameInteractableButton) {
    SceneObject* go = game->find("Go");
    game->tapObject(*go);
    EXPECT_EQ(journal().back(), "t ping 7");
    journal().clear();
    Rect r = go->rect()->screenRect();
    game->pointerFrame({true, true, false, {r.x + 5, r.y + 5}});
    game->pointerFrame({false, false, true, {5, 5}});  // released elsewhere
    go->get<Button>()->interactable = false;
    game->tapObject(*go);
    EXPECT_TRUE(journal().empty());
}

TEST_F(ObjectsTest, AReferenceReadsAsEmptyFromTheRemovalOnNotOnlyOnceTheObjectIsFreed) {
    ObjectRef canvas = game->find("Canvas")->ref();
    ObjectRef back = game->find("Back")->ref();
    ObjectRef target = game->find("Target")->ref();
    game->world().remove(canvas.get());
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(back) << "a child goes with its parent";
    EXPECT_EQ(back.get(), nullptr);
    EXPECT_TRUE(target);
    game->frames(1);
    EXPECT_FALSE(back);
    EXPECT_EQ(target.get(), game->find("Target"));
}

TEST_F(ObjectsTest, ACopyOfATemplatePointsIntoItselfAndKeepsOutsideReferences) {
    Probe* target = game->find("Target")->get<Probe>();
    SceneObject* thing = target->other.get();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->scene(), nullptr);  // a template is in no scene and gets no calls
    journal().clear();
    SceneObject* copy = game->world().instantiate(*thing);
    Probe* copyProbe = copy->get<Probe>();
    EXPECT_EQ(copyProbe->other.get(), copy->findChild("Part"));
    EXPECT_EQ(copy->findChild("Part")->get<Probe>()->other.get(), copy);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"thing awake", "thing enable", "part awake", "part enable"}));
}

TEST_F(ObjectsTest, RunTimeClickHandlersAreNotCopied) {
    Button* button = game->find("Go")->get<Button>();
    button->addListener([] {});
    SceneObject* copy = game->world().instantiate(*game->find("Go"));
    EXPECT_EQ(copy->get<Button>()->listenerCount(), 0u);
    EXPECT_EQ(copy->get<Button>()->onClick.size(), 1u);
}

TEST(CanvasScalerTest, MatchesWidthHeightOrExpands) {
    CanvasScaler scaler;
    struct Case {
        CanvasScaler::MatchMode mode;
        float match, width, height, scale;
    } cases[] = {
        {CanvasScaler::MatchMode::MatchWidthOrHeight, 0, 1080, 2340, 1},
        {CanvasScaler::MatchMode::MatchWidthOrHeight, 1, 1536, 2048, 2048.0f / 1920},
        {CanvasScaler::MatchMode::MatchWidthOrHeight, 0.5f, 2160, 1920, 1.4142135f},
        {CanvasScaler::MatchMode::Expand, 0, 1200, 1920, 1},
        {CanvasScaler::MatchMode::Expand, 0, 1080, 2340, 1},
        {CanvasScaler::MatchMode::Expand, 0, 540, 1920, 0.5f},
    };
    for (const Case& c : cases) {
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.scaleFor(c.width, c.height), c.scale, 1e-5) << c.width << "x" << c.height;
    }
}

struct BadScene {
    const char* name;
    const char* json;
    const char* expectedError;  // a part of the error line
};

class SceneErrorsTest : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneErrorsTest, AMalformedSceneIsNotLoadedAndTheErrorNamesFileAndField) {
    TempContent content;
    content.file("scenes/Good.json", R"({"objects": [{"name": "Keep"}]})")
        .file("scenes/Bad.json", GetParam().json);
    TestGame game(content.dir(), Screen{}, {}, registerProbe);
    ASSERT_TRUE(game.load("Good"));
    game.clearLines();
    EXPECT_FALSE(game.world().loadSceneNow("Bad"));
    std::string errors;
    for (auto& line : game.lines()) errors += line + "\n";
    EXPECT_NE(errors.find("scenes/Bad.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find(GetParam().expectedError), std::string::npos) << errors;
    EXPECT_EQ(game.world().activeSceneName(), "Good");
    EXPECT_NE(game.find("Keep"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneErrorsTest,
    ::testing::Values(
        BadScene{"notJson", "{\"objects\": [", "not valid JSON"},
        BadScene{"noObjects", "{\"things\": []}", "needs a list \"objects\""},
        BadScene{"noName", R"({"objects": [{"active": true}]})", "needs a \"name\""},
        BadScene{"templateNamedByANumber", R"({"objects": [{"prefab": 5}]})",
                 "objects[0].prefab: expected a template's name"},
        BadScene{"missingTemplate", R"({"objects": [{"prefab": "Nowhere"}]})",
                 "objects[0].prefab: no usable template \"Nowhere\""},
        BadScene{"unknownType", R"({"objects": [{"name": "A", "components": [{"type": "Wizard"}]}]})",
                 "unknown component type 'Wizard'"},
        BadScene{"unknownField",
                 R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lable": "x"}]}]})",
                 "unknown field 'lable'"},
        BadScene{"badValue",
                 R"({"objects": [{"name": "A", "components": [{"type": "Image", "fillAmount": "full"}]}]})",
                 "Image.fillAmount: expected a number"},
        BadScene{"badEnum",
                 R"({"objects": [{"name": "A", "components": [{"type": "Image", "imageType": "round"}]}]})",
                 "Image.imageType: expected one of simple, sliced, filled"},
        BadScene{"badPath",
                 R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "A/Nowhere"}]}]})",
                 "no object at 'A/Nowhere'"},
        BadScene{"badPrefab", R"({"objects": [{"prefab": "Missing"}]})", "prefabs/Missing.json"},
        BadScene{"badKey", R"({"objects": [{"name": "A", "colour": 1}]})", "unknown key 'colour'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd::test

namespace sd::test {
namespace {

TEST(SceneFiles, AnObjectCanCarryTwoComponentsOfOneTypeAndAnInstanceSetsThemInOrder) {
    TempContent content;
    content
        .file("prefabs/Two.json", R"({"name": "Two", "components": [
                     {"type": "Probe", "label": "first"}, {"type": "Probe", "label": "second"}]})")
        .file("scenes/S.json", R"({"objects": [{"prefab": "Two", "components": [
                     {"type": "Probe", "label": "one"}, {"type": "Probe", "label": "two"}, {"type": "Probe", "label": "three"}]}]})");
    TestGame game(content.dir(), Screen{}, {}, registerProbe);
    ASSERT_TRUE(game.load("S"));
    std::vector<std::string> labels;
    for (auto& c : game.find("Two")->components()) labels.push_back(static_cast<Probe*>(c.get())->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"one", "two", "three"}));
}

}  // namespace
}  // namespace sd::test

namespace sd::test {
namespace {

// An audio player waiting out its delay: pausing it holds the delay, resuming lets it run on.
TEST(AudioPlayers, APausedDelayHoldsUntilResumed) {
    TestGame game;
    auto holder = game.world().createObject("audio with delay");
    auto clip = std::make_shared<AudioClip>();
    clip->name = "beep";
    clip->samples.assign(22050, toSample(0.1f));
    auto& player = holder->add<AudioSource>();
    player.clip = clip;
    player.playDelayed(0.5f);
    game.frames(15);  // 0.25 s
    player.pause();
    game.clearLines();
    game.wait(1);
    EXPECT_FALSE(game.saw("audio start beep \"audio with delay\""));
    player.unPause();
    game.frames(14);
    EXPECT_FALSE(game.saw("audio start beep \"audio with delay\""));
    game.frames(2);
    EXPECT_TRUE(game.saw("audio start beep \"audio with delay\""));
}

}  // namespace
}  // namespace sd::test

namespace sd::test {
namespace {

// A run holds the pictures of the scene it shows: a scene that ends lets go of the sprites that
// nothing else holds, and a later scene that wants one again reads it anew.
TEST(Sprites, ASceneThatEndsLetsGoOfTheSpritesOnlyItHeld) {
    TempContent content;
    content.borrow("sprites/UI")
        .file("scenes/With.json", R"({"objects": [{"name": "Dot", "components": [
                  {"type": "RectTransform"}, {"type": "Image", "sprite": "UI/dot_on"}]}]})")
        .file("scenes/Without.json", R"({"objects": [{"name": "Nothing"}]})");
    TestGame game(content.dir());
    ASSERT_TRUE(game.load("With"));
    int texture = game.find("Dot")->get<Image>()->sprite->texture;
    EXPECT_EQ(game.app().resources().textures().get(texture).width, 48);
    ASSERT_TRUE(game.load("Without"));
    EXPECT_EQ(game.app().resources().textures().get(texture).width, 0);
    ASSERT_TRUE(game.load("With"));
    const Sprite& again = *game.find("Dot")->get<Image>()->sprite;
    EXPECT_NE(again.texture, texture);
    EXPECT_EQ(game.app().resources().textures().get(again.texture).width, 48);
}

// The loader takes a sprite's pixels and a clip's samples from the media source its backend gives it
// (the content's own files, or the browser's decoding), each once; what the source lacks is one error
// line with the source's reason, and nothing to draw or play - as is everything with no source at all.
enum class Source { HasIt, LacksIt, None };

struct MediaCase {
    std::string name;
    Source source;
    std::string pictureWhy, soundWhy;  // the reasons the error lines give; empty when there is none
};

class MediaSourceTest : public ::testing::TestWithParam<MediaCase> {
protected:
    // A source with one picture ("Level/given") and one clip ("given"), noting what it is asked for.
    MediaSource source() {
        if (GetParam().source == Source::None) return {};
        MediaSource media;
        media.picture = [this](const std::string& sprite, std::string* error) -> std::optional<Canvas8> {
            asked.push_back(sprite);
            if (sprite == "Level/given") return Canvas8{3, 2, std::vector<std::uint8_t>(24, 255)};
            *error = "not among the page's pictures";
            return std::nullopt;
        };
        media.clip = [this](const std::string& name, std::string* error) -> std::shared_ptr<AudioClip> {
            asked.push_back(name);
            if (name != "given") {
                *error = "not among the page's sounds";
                return nullptr;
            }
            auto clip = std::make_shared<AudioClip>();
            clip->sampleRate = 11025;
            clip->samples.assign(11025, 100);
            return clip;
        };
        return media;
    }
    bool given() const { return GetParam().source == Source::HasIt; }
    std::string name() const { return given() ? "given" : "lost"; }
    // What the source was asked for: the one name, once, when there is a source.
    std::vector<std::string> askedOnce(const std::string& what) const {
        if (GetParam().source == Source::None) return {};
        return {what};
    }
    std::vector<std::string> errorLines(const std::string& start, const std::string& why) const {
        if (why.empty()) return {};
        return {"error " + start + " cannot be loaded: " + why};
    }

    std::vector<std::string> asked;
    RecordingLog log;
};

TEST_P(MediaSourceTest, GivesSpritesOnceAndSaysWhyOneIsMissing) {
    TempContent content;
    Resources resources(content.dir(), source(), log);
    std::string path = "Level/" + name();
    SpriteRef sprite = resources.sprite(path);
    EXPECT_EQ(resources.sprite(path), sprite);
    EXPECT_EQ(static_cast<bool>(sprite), given());
    if (sprite) {
        EXPECT_EQ(sprite->width, 3);
        EXPECT_EQ(sprite->height, 2);
        EXPECT_EQ(resources.textures().get(sprite->texture).width, 3);
    }
    EXPECT_EQ(asked, askedOnce(path));
    EXPECT_EQ(log.lines(), errorLines("Sprite '" + path + "'", GetParam().pictureWhy));
}

TEST_P(MediaSourceTest, GivesClipsOnceAndSaysWhyOneIsMissing) {
    TempContent content;
    Resources resources(content.dir(), source(), log);
    ClipRef clip = resources.clip(name());
    EXPECT_EQ(resources.clip(name()), clip);
    EXPECT_EQ(static_cast<bool>(clip), given());
    if (clip) {
        EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    }
    EXPECT_EQ(asked, askedOnce(name()));
    EXPECT_EQ(log.lines(), errorLines("Sound clip '" + name() + "'", GetParam().soundWhy));
}

INSTANTIATE_TEST_SUITE_P(
    Resources, MediaSourceTest,
    ::testing::Values(MediaCase{"TheSourceHasIt", Source::HasIt, "", ""},
                      MediaCase{"TheSourceLacksIt", Source::LacksIt, "not among the page's pictures",
                                "not among the page's sounds"},
                      MediaCase{"NoSource", Source::None, "nothing decodes pictures here",
                                "nothing decodes sounds here"}),
    [](const ::testing::TestParamInfo<MediaCase>& info) { return info.param.name; });

// A sprite's border file is found in its folder as the content stands: one that arrives with later
// content (the browser streams its packages in) is read for the sprites loaded after it.
TEST(Sprites, ReadTheBorderFilesOfTheContentAsItArrives) {
    TempContent content;
    content.borrow("sprites/UI/dot_on.png").borrow("sprites/UI/panel.png");
    content.file("sprites/UI/dot_on.json", R"({"border": [1, 2, 3, 4]})");
    TestGame game(content.dir());
    Resources& resources = game.app().resources();
    SpriteRef bordered = resources.sprite("UI/dot_on");
    ASSERT_TRUE(bordered);
    EXPECT_EQ(std::vector<float>(bordered->border, bordered->border + 4), (std::vector<float>{1, 2, 3, 4}));
    content.file("sprites/UI/panel.json", R"({"border": [5, 6, 7, 8]})");
    resources.contentArrived();
    SpriteRef later = resources.sprite("UI/panel");
    ASSERT_TRUE(later);
    EXPECT_EQ(std::vector<float>(later->border, later->border + 4), (std::vector<float>{5, 6, 7, 8}));
    for (const std::string& line : game.lines())
        EXPECT_EQ(line.find("sprites/UI"), std::string::npos) << line;
}

// A sound whose file is still on its way plays silent, without an error, and the same clip sounds once
// the file has come; one that never comes says so when the rest has arrived.
TEST(Clips, StillOnTheirWayAreSilentUntilTheirFilesArrive) {
    TempContent content;
    TestGame game(content.dir());
    std::set<std::string> coming = {"audio/btnSound.ogg", "audio/never.ogg"};
    game.app().resources().setStillComing(
        [&coming](const std::string& file) { return coming.count(file) > 0; });
    auto linesAbout = [&game](const std::string& clip) {
        int n = 0;
        for (const std::string& line : game.lines())
            n += line.find("Sound clip '" + clip + "'") != std::string::npos;
        return n;
    };
    ClipRef early = game.app().resources().clip("btnSound");
    ClipRef lost = game.app().resources().clip("never");
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->samples.empty());
    EXPECT_EQ(linesAbout("btnSound") + linesAbout("never"), 0);
    content.borrow("audio/btnSound.ogg");
    coming.clear();
    game.app().resources().contentArrived();
    EXPECT_FALSE(early->samples.empty());
    EXPECT_EQ(game.app().resources().clip("btnSound"), early);
    EXPECT_TRUE(lost->samples.empty());
    EXPECT_EQ(linesAbout("btnSound"), 0);
    EXPECT_EQ(linesAbout("never"), 1);
}

std::set<int> texturesDrawn(TestGame& game) {
    std::set<int> drawn;
    for (const DrawCommand& command : game.app().drawList().commands) drawn.insert(command.texture);
    return drawn;
}

// The browser draws the splash with a boot font of the splash's letters until the whole font has come
// with a later package; then the whole font takes its place, with an atlas of its own, and the boot
// font's atlas is let go: no text keeps a glyph of it.
TEST(Fonts, TheBootFontStandsInUntilTheWholeFontArrives) {
    const std::string wholeFile = "fonts/Quicksand-Bold.ttf", bootFile = "fonts/boot/Quicksand-Bold.ttf";
    const std::string tagline = "Find the five differences!";
    TempContent content;
    content.borrow(wholeFile).file("settings.json", "{}");
    // A lighter face stands in for the boot font, so the font in use shows in the width of a text.
    content.file(bootFile, readFileBytes("/usr/share/fonts/truetype/quicksand/Quicksand-Light.ttf").value());
    content.file("scenes/Tagline.json", R"({"objects": [
      {"name": "Canvas",
       "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
       "children": [
         {"name": "Tagline",
          "components": [{"type": "RectTransform", "size": [900, 90]},
                         {"type": "Text", "text": ")" +
                                            tagline + R"(", "fontSize": 58}]}]}]})");
    TextureStore reference;
    std::string error;
    const std::unique_ptr<Font> whole = Font::load(content.dir() + "/" + wholeFile, reference, &error);
    const std::unique_ptr<Font> light = Font::load(content.dir() + "/" + bootFile, reference, &error);
    ASSERT_TRUE(whole && light) << error;
    ASSERT_NE(whole->measure(tagline, 58).x, light->measure(tagline, 58).x);

    TestGame game(content.dir());
    Resources& resources = game.app().resources();
    bool wholeComing = true;
    resources.setStillComing([&](const std::string& file) { return wholeComing && file == wholeFile; });
    ASSERT_TRUE(game.load("Tagline"));
    game.frames(1);
    ASSERT_TRUE(resources.font());
    const int bootAtlas = resources.font()->atlasTexture();
    EXPECT_EQ(resources.font()->measure(tagline, 58).x, light->measure(tagline, 58).x);
    EXPECT_TRUE(texturesDrawn(game).count(bootAtlas));

    resources.contentArrived();  // other files: the boot font stays
    EXPECT_EQ(resources.font()->atlasTexture(), bootAtlas);

    wholeComing = false;
    resources.contentArrived();
    game.frames(1);
    ASSERT_TRUE(resources.font());
    EXPECT_EQ(resources.font()->measure(tagline, 58).x, whole->measure(tagline, 58).x);
    const int wholeAtlas = resources.font()->atlasTexture();
    EXPECT_NE(wholeAtlas, bootAtlas);
    EXPECT_TRUE(texturesDrawn(game).count(wholeAtlas));
    EXPECT_FALSE(texturesDrawn(game).count(bootAtlas));
    EXPECT_EQ(resources.textures().get(bootAtlas).width, 0) << "the boot font's atlas is kept";
    for (const std::string& line : game.lines()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
}

// Two pictures one above the other, at canvas positions whose distance is no whole number of pixels
// at most scales: snapped, each is drawn from a whole screen pixel, at its own size.
TEST(PixelSnap, ImagesOfOneSizeShareOnePixelGridAtAnyScale) {
    const char* scene = R"({"objects": [{"name": "Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "screenMatchMode": "expand"}],
      "children": [
        {"name": "Top", "position": [0, 265], "components": [
            {"type": "RectTransform", "size": [1000, 780]}, {"type": "Image", "pixelSnap": true}]},
        {"name": "Bottom", "position": [0, -525], "components": [
            {"type": "RectTransform", "size": [1000, 780]}, {"type": "Image", "pixelSnap": true}]}]}]})";
    TempContent content;
    content.file("build.json", R"({"scenes": ["Pictures"]})").file("scenes/Pictures.json", scene);
    for (auto [width, height] : {std::pair{486, 864}, {720, 1280}, {390, 844}, {1170, 2532}, {844, 390}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TestGame game(content.dir(), Screen{width, height, {0, 0, float(width), float(height)}, false});
        ASSERT_TRUE(game.load("Pictures"));
        game.frames(1);
        DrawList list;
        paintWorld(game.world(), list);
        ASSERT_EQ(list.vertices.size(), 8u);
        const float scale = game.find("Canvas/Top")->rect()->screenRect().width / 1000;
        for (std::size_t quad = 0; quad < 2; ++quad) {
            const DrawVertex* corner = &list.vertices[quad * 4];
            EXPECT_NEAR(corner[0].x, std::round(corner[0].x), 1e-3f) << "picture " << quad;
            EXPECT_NEAR(corner[0].y, std::round(corner[0].y), 1e-3f) << "picture " << quad;
            EXPECT_NEAR(corner[1].x - corner[0].x, 1000 * scale, 1e-3f) << "picture " << quad;
            EXPECT_NEAR(corner[3].y - corner[0].y, 780 * scale, 1e-3f) << "picture " << quad;
        }
        for (int k = 0; k < 4; ++k) {
            const float apartX = list.vertices[4 + k].x - list.vertices[k].x;
            const float apartY = list.vertices[4 + k].y - list.vertices[k].y;
            EXPECT_NEAR(apartX, std::round(apartX), 1e-3f) << "corner " << k;
            EXPECT_NEAR(apartY, std::round(apartY), 1e-3f) << "corner " << k;
        }
    }
}

}  // namespace
}  // namespace sd::test
