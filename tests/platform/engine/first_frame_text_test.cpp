// The first frame that shows large text: a text painted early in the frame, then a later one whose
// glyphs make the font's atlas grow. The frame must already show the early text as every later
// frame does, not with texels of the atlas as it was before it grew.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/app.h"
#include "platform/draw/font.h"
#include "platform/draw/rasterizer.h"
#include "platform/content/resources.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

constexpr int kWidth = 1600, kHeight = 1200;

Canvas8 drawn(TestGame& game) {
    Canvas8 picture{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t(kWidth) * kHeight * 4, 0)};
    rasterize(game.app().drawList(), game.app().resources().textures(), picture);
    return picture;
}

TEST(FirstFrameText, ShowsTheGlyphsOfEveryTextAtOnce) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    TempContent content;
    content.borrow("fonts").file("settings.json", "{}").file("scenes/Texts.json", R"({"objects": [
      {"name": "Canvas",
       "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                      {"type": "CanvasScaler", "uiScaleMode": "constantPixelSize"}],
       "children": [
         {"name": "Early", "position": [0, 450],
          "components": [{"type": "RectTransform", "size": [1600, 300]},
                         {"type": "Text", "text": "Level 1", "fontSize": 200, "color": "#FFFFFF"}]},
         {"name": "Later", "position": [0, -150],
          "components": [{"type": "RectTransform", "size": [1600, 900]},
                         {"type": "Text", "text": ")" + alphabet + R"(", "fontSize": 180, "color": "#FFFFFF",
                          "wrap": true}]}]}]})");
    TestGame game(content.dir(), Screen{kWidth, kHeight, {0, 0, kWidth, kHeight}, false});
    bool loaded = game.load("Texts");
    std::string said;
    for (const std::string& line : game.lines()) said += line + "\n";
    ASSERT_TRUE(loaded) << said;
    int atlas = game.app().resources().font()->atlasTexture();
    int heightBefore = game.app().resources().textures().get(atlas).height;
    Canvas8 first = drawn(game);
    int grownTo = game.app().resources().textures().get(atlas).height;
    ASSERT_GT(grownTo, heightBefore) << "the later text did not make the atlas grow";
    game.frames(1);
    Canvas8 second = drawn(game);
    ASSERT_EQ(game.app().resources().textures().get(atlas).height, grownTo);
    EXPECT_EQ(first.rgba, second.rgba) << "the first frame differs from the next";
}

}  // namespace
}  // namespace sd::test
