// TrueType text for the UI. Glyphs are rasterised on first use, per glyph and whole-pixel size, into
// one atlas texture of the TextureStore (white, with the coverage in alpha, so the vertex colour
// tints it); text then becomes one quad per glyph in a draw list.
//
// The atlas starts 1024 wide and doubles its height when full. Glyph quads carry coordinates
// relative to its size; when a text grows it, the quads of the texts already in that draw list are
// moved to the new size, so every text of a frame points at the glyphs it was made with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/texture_store.h"

struct stbtt_fontinfo;

namespace sd {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Font {
public:
    // nullptr and an error line in *error (when given) when the file is missing or not a font.
    static std::unique_ptr<Font> load(const std::string& ttfPath, TextureStore& textures, std::string* error);
    ~Font();  // releases the atlas: the store must outlive the font
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Appends the quads of `utf8` laid out inside `box` (screen pixels, x/y its top-left corner), at
    // `pixelSize` pixels per em rounded to whole pixels, aligned as `align`, in `color`. Lines break
    // at '\n' and, when `wrap` is true, between words that would pass the box's right side; they
    // are spaced by the font's line height. Malformed UTF-8 is skipped; codepoints the font lacks
    // draw its missing-glyph shape.
    void addText(DrawList& list, std::string_view utf8, float pixelSize, ClipRect box, TextAlign align,
                 PackedColor color, bool wrap = false);
    // The width of the widest line and the height of all lines, without wrapping.
    Vec2 measure(std::string_view utf8, float pixelSize) const;
    int atlasTexture() const { return atlas_; }

private:
    struct Glyph {
        int atlasX = 0, atlasY = 0, width = 0, height = 0;
        int offsetX = 0, offsetY = 0;  // of the bitmap's top-left corner from the pen on the baseline
    };
    struct Letter {
        char32_t codepoint = 0;
        int glyph = 0;
    };
    struct Line {
        std::size_t begin = 0, end = 0;  // letters
        float width = 0;
    };
    struct Size {
        int pixels = 0;
        float scale = 0, ascent = 0, lineHeight = 0;
    };

    Font(std::vector<unsigned char> data, std::unique_ptr<stbtt_fontinfo> info, TextureStore& textures);
    bool sizeFor(float pixelSize, Size& size) const;
    std::vector<Letter> letters(std::string_view utf8) const;
    int kerning(int left, int right) const;
    // Calls visit(glyph, pen) for each letter of [begin, end), the pen measured from the line's start
    // with kerning applied; returns the width of those letters.
    template <typename Visit>
    float walkLine(const std::vector<Letter>& text, std::size_t begin, std::size_t end, const Size& size,
                   Visit visit) const;
    float width(const std::vector<Letter>& text, std::size_t begin, std::size_t end, const Size& size) const;
    std::vector<Line> breakLines(const std::vector<Letter>& text, const Size& size, float maxWidth) const;
    void breakParagraph(const std::vector<Letter>& text, std::size_t begin, std::size_t end, const Size& size,
                        float maxWidth, std::vector<Line>& lines) const;
    void addLine(DrawList& list, const std::vector<Letter>& text, const Line& line, Vec2 origin,
                 const Size& size, PackedColor color);
    const Glyph& glyph(int index, const Size& size);
    void rasterise(Glyph& glyph, int index, const Size& size);
    bool reserve(Glyph& glyph);

    std::vector<unsigned char> data_;  // the font file; info_ points into it
    std::unique_ptr<stbtt_fontinfo> info_;
    TextureStore& textures_;
    int atlas_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;         // by glyph index and whole-pixel size
    mutable std::unordered_map<std::uint64_t, int> kerning_;  // by glyph pair
    int figureBearing_ = -1;  // the 0's left side, in font units; -1 when the font has no 0
};

}  // namespace sd
