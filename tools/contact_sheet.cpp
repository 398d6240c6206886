// Writes a contact sheet of all thirty level pairs, scaled down, with their difference areas
// outlined, each with its visibility on the phone, and their numbers written above them, for
// reviewing the levels at a glance.
// Usage: contact_sheet CONTENT_DIR OUTPUT_PNG
#include "levels/checks/content_check.h"
#include "levels/level_table.h"
#include "levels/checks/phone_view.h"
#include "levels/themes/theme.h"
#include "raster/painter.h"
#include "platform/draw/png.h"

#include <iostream>

namespace {

using namespace sd::assets;
using sd::Canvas8;
using sd::Color;

// Thumbnail sizes come from whole-number division, so a picture side that isn't a multiple of this
// would lose its last few pixels on the sheet.
constexpr int kShrink = 5;
constexpr int kThumbW = kPictureWidth / kShrink;
constexpr int kThumbH = kPictureHeight / kShrink;
constexpr int kColumns = 6;
constexpr int kGap = 16;
// Room for the level number above its pair: five rows of 5-pixel cells make 25, which leaves 9
// pixels clear below it.
constexpr int kLabel = 34;
constexpr int kCellW = kThumbW + kGap;
// The 6 is the space between the upper and lower thumbnails. main() adds the same 6 to find
// `bottomY`, so the two must change together.
constexpr int kCellH = kLabel + kThumbH * 2 + 6 + kGap;
const Color kMarkColour = Color::hex(0xFF2E88);

// Digits 0-9 on a 3 x 5 grid, one row of three bits per entry, top row first.
const int kDigits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                            {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                            {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// `number` must not be negative, since a minus sign has no entry in kDigits. `x` and `y` are the
// top left corner of the first digit.
void writeNumber(Painter& painter, int number, float x, float y, float cell) {
    std::string text = std::to_string(number);
    for (char ch : text) {
        const int* rows = kDigits[ch - '0'];
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 3; ++c) {
                // The highest of the three bits is the left column: a row of 6, binary 110, fills
                // the left and middle cells.
                if (rows[r] & (4 >> c)) {
                    painter.fill(Path::rect(x + c * cell, y + r * cell, cell, cell), kInk);
                }
            }
        }
        // Three cells for the digit and one of space, so with cells of 5 pixels the next digit
        // starts 20 further right.
        x += cell * 4;
    }
}

// Box-filters the picture down by kShrink and copies it to the sheet at (x0, y0).
void placeThumbnail(Image& sheet, const Canvas8& picture, int x0, int y0) {
    for (int ty = 0; ty < kThumbH; ++ty) {
        for (int tx = 0; tx < kThumbW; ++tx) {
            float sum[3] = {0, 0, 0};
            for (int sy = 0; sy < kShrink; ++sy) {
                for (int sx = 0; sx < kShrink; ++sx) {
                    const std::uint8_t* p = picture.pixel(tx * kShrink + sx, ty * kShrink + sy);
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                }
            }
            // Brings the sum of 25 samples of 0 to 255 into 0 to 1: a white block adds up to 6375
            // in each channel and comes out as 1.
            float scale = 1.0f / (255.0f * kShrink * kShrink);
            sheet.blend(x0 + tx, y0 + ty, {sum[0] * scale, sum[1] * scale, sum[2] * scale, 1}, 1);
        }
    }
}

// Each difference's tap target as a box, with how plainly it shows on the phone written inside
// its top left corner when `figures` are given.
void outlineAreas(Painter& painter, const LevelRecord& level, const std::vector<PhoneFigures>& figures,
                  int x0, int y0) {
    for (std::size_t k = 0; k < level.differences.size(); ++k) {
        const DifferenceArea& area = level.differences[k].area;
        // An area's x and y are its centre in full-size picture pixels. With x 500 and width 150
        // the box starts at (500 - 75) / 5 = 85 from the thumbnail's left and is 30 wide.
        float left = x0 + (area.x - area.width / 2) / kShrink, right = left + area.width / kShrink;
        float top = y0 + (area.y - area.height / 2) / kShrink, bottom = top + area.height / kShrink;
        painter.stroke({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, kMarkColour, 2, true);
        // Figures are matched to differences by position. An empty list leaves the boxes without
        // numbers, as main() does for the lower picture.
        if (k < figures.size()) writeNumber(painter, figures[k].visibility, left + 3, top + 3, 1.5f);
    }
}

}  // namespace

// Returns 2 for wrong arguments and 1 when the table can't be read or the sheet can't be written.
// A level whose pictures are missing or of the wrong size is reported and skipped without changing
// the result.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: contact_sheet CONTENT_DIR OUTPUT_PNG\n";
        return 2;
    }
    std::string contentDir = argv[1];
    std::string error;
    std::optional<std::vector<LevelRecord>> levels = readLevelTable(levelTablePath(contentDir), error);
    if (!levels) {
        std::cerr << "contact_sheet: " << error << "\n";
        return 1;
    }
    // Rounds up so that a part-filled last row still gets its place: 30 levels need 5 rows, 31
    // need 6.
    int rows = (static_cast<int>(levels->size()) + kColumns - 1) / kColumns;
    // Each cell includes the gap on its right and below it; the extra kGap is the margin at the
    // left and top.
    Image sheet(kColumns * kCellW + kGap, rows * kCellH + kGap);
    Painter painter(sheet);
    painter.fill(Path::rect(0, 0, static_cast<float>(sheet.width()), static_cast<float>(sheet.height())),
                 Color::hex(0xFFF8E7));
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const LevelRecord& level = (*levels)[i];
        int x0 = kGap + static_cast<int>(i % kColumns) * kCellW;
        int y0 = kGap + static_cast<int>(i / kColumns) * kCellH;
        // The number is drawn before the pictures are read, so a skipped level still shows which
        // one its blank cell belongs to.
        writeNumber(painter, level.number, static_cast<float>(x0), static_cast<float>(y0), 5);
        std::optional<Canvas8> top = sd::readPng(topPicturePath(contentDir, level.number), &error);
        std::optional<Canvas8> bottom = sd::readPng(bottomPicturePath(contentDir, level.number), &error);
        if (!top || !bottom) {
            std::cerr << "contact_sheet: level " << level.number << ": " << error << "\n";
            continue;
        }
        // placeThumbnail() reads a full-size picture without looking at its dimensions, so any
        // other size has to be turned away here.
        if (top->width != kPictureWidth || bottom->width != kPictureWidth || top->height != kPictureHeight ||
            bottom->height != kPictureHeight) {
            std::cerr << "contact_sheet: level " << level.number << ": pictures of the wrong size\n";
            continue;
        }
        int topY = y0 + kLabel;
        int bottomY = topY + kThumbH + 6;
        placeThumbnail(sheet, *top, x0, topY);
        placeThumbnail(sheet, *bottom, x0, bottomY);
        std::vector<DifferenceArea> areas;
        // Keeps the order of the differences, because outlineAreas() looks the resulting figures
        // up by the same index.
        for (const LevelDifference& d : level.differences) areas.push_back(d.area);
        // The outlines must follow both thumbnails, which are copied straight into the sheet and
        // would cover anything painted there earlier.
        outlineAreas(painter, level, phoneFigures(*top, *bottom, areas), x0, topY);
        outlineAreas(painter, level, {}, x0, bottomY);
    }
    if (!sd::writePng(argv[2], sheet.canvas(), &error, {.alpha = false, .bestCompression = true})) {
        std::cerr << "contact_sheet: cannot write " << argv[2] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
