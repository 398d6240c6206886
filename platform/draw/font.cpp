#include "platform/draw/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/file_bytes.h"

namespace sd {

namespace {

constexpr int kAtlasWidth = 1024;
// The atlas starts small and doubles its height as texts need more glyphs: it is drawn from every
// frame, so the GPU keeps a copy of it too.
constexpr int kAtlasFirstHeight = 256;
constexpr int kAtlasLargestHeight = 8192;
constexpr int kGlyphGap = 1;  // transparent texels around each glyph, so filtering never picks up a neighbour
constexpr float kLargestPixelSize = 1024;

// Every byte that does not begin a well-formed sequence is skipped, with nothing drawn for it.
std::vector<char32_t> decodeUtf8(std::string_view text) {
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // per length; smaller is overlong
    std::vector<char32_t> codepoints;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xe  ? 3
                                   : (lead >> 3) == 0x1e ? 4
                                                         : 0;
        bool wellFormed = length > 0 && i + length <= text.size();
        char32_t codepoint = length == 1 ? lead : lead & (0x7fu >> length);
        for (std::size_t k = 1; k < length && wellFormed; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xc0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3f);
        }
        wellFormed = wellFormed && codepoint >= kSmallest[length] && codepoint <= 0x10ffff &&
                     (codepoint < 0xd800 || codepoint > 0xdfff);
        if (wellFormed) codepoints.push_back(codepoint);
        i += wellFormed ? length : 1;
    }
    return codepoints;
}

std::uint32_t readBigEndian(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
    return value;
}

// stb_truetype trusts the file; before it reads one, check that its table directory and every
// table it lists lie inside the file, so that a damaged or foreign file is refused instead.
bool tablesInsideFile(const std::vector<unsigned char>& data, int fontStart) {
    constexpr std::size_t kDirectoryHeader = 12, kTableRecord = 16;
    const auto start = static_cast<std::size_t>(fontStart);
    if (start + kDirectoryHeader > data.size()) return false;
    const std::size_t tables = readBigEndian(&data[start + 4], 2);
    if (tables == 0 || start + kDirectoryHeader + tables * kTableRecord > data.size()) return false;
    for (std::size_t t = 0; t < tables; ++t) {
        const unsigned char* record = &data[start + kDirectoryHeader + t * kTableRecord];
        const std::uint64_t offset = readBigEndian(record + 8, 4), length = readBigEndian(record + 12, 4);
        if (offset + length > data.size()) return false;
    }
    return true;
}

int fontStartIn(const std::vector<unsigned char>& data) {
    constexpr std::size_t kSmallestHeader = 16;  // what stb_truetype reads to find the first font
    if (data.size() < kSmallestHeader ||
        data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return -1;
    }
    const int start = stbtt_GetFontOffsetForIndex(data.data(), 0);
    return start >= 0 && tablesInsideFile(data, start) ? start : -1;
}

std::vector<unsigned char> transparentWhite(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    return rgba;
}

}  // namespace

std::unique_ptr<Font> Font::load(const std::string& ttfPath, TextureStore& textures, std::string* error) {
    const auto fail = [&](const std::string& what) -> std::unique_ptr<Font> {
        if (error) *error = "Cannot load font " + ttfPath + ": " + what;
        return nullptr;
    };
    const std::optional<std::string> read = readFileBytes(ttfPath);
    if (!read) return fail("the file is missing or unreadable");
    std::vector<unsigned char> data(read->begin(), read->end());
    const int start = fontStartIn(data);
    auto info = std::make_unique<stbtt_fontinfo>();
    if (start < 0 || !stbtt_InitFont(info.get(), data.data(), start)) return fail("not a TrueType font");
    // Moving the vector keeps its buffer, which `info` points into.
    return std::unique_ptr<Font>(new Font(std::move(data), std::move(info), textures));
}

// Some fonts draw a figure with far wider sides than the others (Quicksand's 4 has twice the 0's),
// so that "01:44" reads "01:4 4": every figure stands as far from its neighbours as the 0 does.
namespace {
bool isFigure(char32_t codepoint) { return codepoint >= '0' && codepoint <= '9'; }
}  // namespace

Font::Font(std::vector<unsigned char> data, std::unique_ptr<stbtt_fontinfo> info, TextureStore& textures)
    : data_(std::move(data)), info_(std::move(info)), textures_(textures) {
    if (int zero = stbtt_FindGlyphIndex(info_.get(), '0'); zero > 0) {
        int advance = 0;
        stbtt_GetGlyphHMetrics(info_.get(), zero, &advance, &figureBearing_);
    }
    atlas_ = textures_.add(
        Texture{kAtlasWidth, kAtlasFirstHeight, transparentWhite(kAtlasWidth, kAtlasFirstHeight), 1, true});
}

Font::~Font() { textures_.release(atlas_); }

bool Font::sizeFor(float pixelSize, Size& size) const {
    if (!(pixelSize >= 0.5f && pixelSize <= kLargestPixelSize)) return false;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &lineGap);
    size.pixels = static_cast<int>(std::lround(pixelSize));
    size.scale = stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(size.pixels));
    size.ascent = static_cast<float>(ascent) * size.scale;
    size.lineHeight = static_cast<float>(ascent - descent + lineGap) * size.scale;
    return true;
}

// Looking kerning up in the font's tables costs more than drawing the letters, and the same texts
// are laid out every frame: each pair is looked up once.
int Font::kerning(int left, int right) const {
    std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left)) << 32) |
                        static_cast<std::uint32_t>(right);
    auto it = kerning_.find(key);
    if (it == kerning_.end())
        it = kerning_.emplace(key, stbtt_GetGlyphKernAdvance(info_.get(), left, right)).first;
    return it->second;
}

std::vector<Font::Letter> Font::letters(std::string_view utf8) const {
    std::vector<Letter> text;
    for (char32_t codepoint : decodeUtf8(utf8)) {
        const bool control = codepoint < 0x20 || codepoint == 0x7f;
        if (codepoint == '\n') {
            text.push_back({codepoint, -1});
        } else if (!control) {
            text.push_back({codepoint, stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint))});
        }
    }
    return text;
}

template <typename Visit>
float Font::walkLine(const std::vector<Letter>& text, std::size_t begin, std::size_t end, const Size& size,
                     Visit visit) const {
    float pen = 0;
    int previous = -1;
    for (std::size_t i = begin; i < end; ++i) {
        const int index = text[i].glyph;
        if (previous >= 0) pen += static_cast<float>(kerning(previous, index)) * size.scale;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(info_.get(), index, &advance, &bearing);
        float shift = 0;
        if (isFigure(text[i].codepoint) && figureBearing_ >= 0) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            if (stbtt_GetGlyphBox(info_.get(), index, &x0, &y0, &x1, &y1)) {
                shift = static_cast<float>(figureBearing_ - bearing) * size.scale;
                advance = x1 - x0 + 2 * figureBearing_;
            }
        }
        visit(index, pen + shift);
        pen += static_cast<float>(advance) * size.scale;
        previous = index;
    }
    return pen;
}

float Font::width(const std::vector<Letter>& text, std::size_t begin, std::size_t end,
                  const Size& size) const {
    return walkLine(text, begin, end, size, [](int, float) {});
}

std::vector<Font::Line> Font::breakLines(const std::vector<Letter>& text, const Size& size,
                                         float maxWidth) const {
    std::vector<Line> lines;
    if (text.empty()) return lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i].codepoint == '\n') {
            breakParagraph(text, begin, i, size, maxWidth, lines);
            begin = i + 1;
        }
    }
    return lines;
}

// Greedy word wrap: a word that would pass `maxWidth` starts the next line, unless it is alone on
// its line. The spaces where a line breaks are dropped.
void Font::breakParagraph(const std::vector<Letter>& text, std::size_t begin, std::size_t end,
                          const Size& size, float maxWidth, std::vector<Line>& lines) const {
    const auto isSpace = [&](std::size_t i) { return text[i].codepoint == ' '; };
    std::size_t lineBegin = begin, lineEnd = begin;  // lineEnd: after the last word taken into the line
    std::size_t word = begin;
    while (word < end) {
        std::size_t wordEnd = word;
        while (wordEnd < end && !isSpace(wordEnd)) ++wordEnd;
        if (lineEnd > lineBegin && width(text, lineBegin, wordEnd, size) > maxWidth) {
            lines.push_back({lineBegin, lineEnd, width(text, lineBegin, lineEnd, size)});
            lineBegin = word;
        }
        lineEnd = wordEnd;
        word = wordEnd;
        while (word < end && isSpace(word)) ++word;
    }
    lines.push_back({lineBegin, lineEnd, width(text, lineBegin, lineEnd, size)});
}

void Font::addText(DrawList& list, std::string_view utf8, float pixelSize, ClipRect box, TextAlign align,
                   PackedColor color, bool wrap) {
    Size size;
    if (!sizeFor(pixelSize, size)) return;
    const std::vector<Letter> text = letters(utf8);
    const std::vector<Line> lines =
        breakLines(text, size, wrap ? box.width : std::numeric_limits<float>::infinity());
    // Every glyph goes into the atlas before the first quad, so that all quads of this text agree
    // with the atlas's size even when it grows meanwhile; the texts already in the list are made to
    // agree with it too, so that no frame shows glyphs from the atlas as it was.
    const int heightBefore = textures_.get(atlas_).height;
    for (const Letter& letter : text) {
        if (letter.glyph >= 0) glyph(letter.glyph, size);
    }
    const int heightAfter = textures_.get(atlas_).height;
    if (heightAfter != heightBefore)
        list.scaleTextureV(atlas_, static_cast<float>(heightBefore) / static_cast<float>(heightAfter));
    const int column = static_cast<int>(align) % 3,
              row = static_cast<int>(align) / 3;  // 0 left/top, 2 right/bottom
    const float blockHeight = static_cast<float>(lines.size()) * size.lineHeight;
    const float top = box.y + 0.5f * static_cast<float>(row) * (box.height - blockHeight);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float left = box.x + 0.5f * static_cast<float>(column) * (box.width - lines[i].width);
        const float baseline = top + static_cast<float>(i) * size.lineHeight + size.ascent;
        addLine(list, text, lines[i], {left, baseline}, size, color);
    }
}

// Glyph quads sit on whole pixels, so that each texel of the atlas lands on one pixel: crisp text.
void Font::addLine(DrawList& list, const std::vector<Letter>& text, const Line& line, Vec2 origin,
                   const Size& size, PackedColor color) {
    const float baseline = std::round(origin.y);
    walkLine(text, line.begin, line.end, size, [&](int index, float pen) {
        const Glyph& g = glyph(index, size);
        if (g.width == 0) return;
        const float x0 = std::round(origin.x + pen) + static_cast<float>(g.offsetX);
        const float y0 = baseline + static_cast<float>(g.offsetY);
        const float x1 = x0 + static_cast<float>(g.width), y1 = y0 + static_cast<float>(g.height);
        const Texture& atlas = textures_.get(atlas_);
        const float u0 = static_cast<float>(g.atlasX) / static_cast<float>(atlas.width);
        const float v0 = static_cast<float>(g.atlasY) / static_cast<float>(atlas.height);
        const float u1 = static_cast<float>(g.atlasX + g.width) / static_cast<float>(atlas.width);
        const float v1 = static_cast<float>(g.atlasY + g.height) / static_cast<float>(atlas.height);
        list.addQuad(atlas_, {{x0, y0, u0, v0, color},
                              {x1, y0, u1, v0, color},
                              {x1, y1, u1, v1, color},
                              {x0, y1, u0, v1, color}});
    });
}

const Font::Glyph& Font::glyph(int index, const Size& size) {
    const std::uint64_t key =
        (static_cast<std::uint64_t>(index) << 32) | static_cast<std::uint32_t>(size.pixels);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    Glyph g;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info_.get(), index, size.scale, size.scale, &x0, &y0, &x1, &y1);
    g.width = std::max(0, x1 - x0);
    g.height = std::max(0, y1 - y0);
    g.offsetX = x0;
    g.offsetY = y0;
    if (g.width > 0 && g.height > 0) {
        if (reserve(g)) {
            rasterise(g, index, size);
        } else {
            g.width = g.height = 0;  // the atlas is full: this glyph draws nothing
        }
    }
    return glyphs_.emplace(key, g).first->second;
}

void Font::rasterise(Glyph& g, int index, const Size& size) {
    std::vector<unsigned char> coverage(static_cast<std::size_t>(g.width) * g.height);
    stbtt_MakeGlyphBitmap(info_.get(), coverage.data(), g.width, g.height, g.width, size.scale, size.scale,
                          index);
    Texture& atlas = textures_.edit(atlas_);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            const std::size_t texel =
                (static_cast<std::size_t>(g.atlasY + y) * atlas.width + g.atlasX + x) * 4;
            atlas.rgba[texel + 3] = coverage[static_cast<std::size_t>(y) * g.width + x];
        }
    }
}

// Shelf packing: glyphs fill a row left to right; the next row starts under the tallest of them.
bool Font::reserve(Glyph& g) {
    const int cellWidth = g.width + 2 * kGlyphGap, cellHeight = g.height + 2 * kGlyphGap;
    if (cellWidth > kAtlasWidth) return false;
    if (shelfX_ + cellWidth > kAtlasWidth) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    int height = textures_.get(atlas_).height;
    while (shelfY_ + cellHeight > height) {
        if (height * 2 > kAtlasLargestHeight) return false;
        Texture& atlas = textures_.edit(atlas_);
        const std::vector<unsigned char> added = transparentWhite(atlas.width, atlas.height);
        atlas.rgba.insert(atlas.rgba.end(), added.begin(), added.end());
        atlas.height *= 2;
        height = atlas.height;
    }
    g.atlasX = shelfX_ + kGlyphGap;
    g.atlasY = shelfY_ + kGlyphGap;
    shelfX_ += cellWidth;
    shelfHeight_ = std::max(shelfHeight_, cellHeight);
    return true;
}

Vec2 Font::measure(std::string_view utf8, float pixelSize) const {
    Size size;
    if (!sizeFor(pixelSize, size)) return {};
    const std::vector<Line> lines = breakLines(letters(utf8), size, std::numeric_limits<float>::infinity());
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return {widest, static_cast<float>(lines.size()) * size.lineHeight};
}

}  // namespace sd
