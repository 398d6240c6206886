/*
 * Works out how much of each difference is left at phone size. Both pictures are turned to
 * greyscale and shrunk, and their difference becomes a yes/no mask from which thin slivers are
 * removed. That one mask serves all areas: inside each, the connected regions are gathered, their
 * pixels summed as visibility and the largest one measured. Both pictures must have the same size,
 * as their values are compared by index.
 */
#include "levels/checks/phone_view.h"

#include "raster/color_mix.h"

#include <algorithm>
#include <cmath>

namespace sd::assets {

namespace {

// A greyscale picture, one float (0 to 255) a pixel, rows top to bottom.
struct Grey {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    // Does no range check, unlike Mask::at, so x and y must lie inside the picture.
    float at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
};

Grey lightness(const Canvas8& picture) {
    Grey grey{picture.width, picture.height, {}};
    grey.values.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.pixel(x, y);
            grey.values.push_back(luma(p[0], p[1], p[2]));
        }
    }
    return grey;
}

// Each output pixel of one row or column averages the source pixels it covers, in part or whole.
std::vector<float> averageDown(const std::vector<float>& source, float scale, int outCount) {
    std::vector<float> out(static_cast<std::size_t>(outCount), 0.0f);
    const float span = 1 / scale;
    for (int o = 0; o < outCount; ++o) {
        // At a scale of 0.4 each output pixel spans 2.5 source pixels: the first weighs pixels 0,
        // 1 and 2 by 1, 1 and 0.5. The end is cut at the source: 9 pixels become 4, and the last
        // covers 7.5 to 9.
        float from = o * span, to = std::min((o + 1) * span, static_cast<float>(source.size()));
        float sum = 0;
        for (int s = static_cast<int>(from); s < to; ++s) {
            float cover = std::min(to, s + 1.0f) - std::max(from, static_cast<float>(s));
            sum += cover * source[static_cast<std::size_t>(s)];
        }
        // Dividing by the covered length rather than the full span keeps a cut last pixel from
        // coming out too dark.
        out[static_cast<std::size_t>(o)] = sum / (to - from);
    }
    return out;
}

// Averages along rows, then along columns, which gives the same as averaging over the whole box.
// The picture in between has the new width but still the full height.
Grey shrink(const Grey& full, float scale) {
    int width = static_cast<int>(std::lround(full.width * scale));
    int height = static_cast<int>(std::lround(full.height * scale));
    Grey rows{width, full.height, {}};
    for (int y = 0; y < full.height; ++y) {
        auto first = full.values.begin() + static_cast<std::ptrdiff_t>(y) * full.width;
        std::vector<float> row = averageDown({first, first + full.width}, scale, width);
        rows.values.insert(rows.values.end(), row.begin(), row.end());
    }
    Grey out{width, height, std::vector<float>(static_cast<std::size_t>(width) * height)};
    for (int x = 0; x < width; ++x) {
        std::vector<float> column;
        for (int y = 0; y < full.height; ++y) column.push_back(rows.at(x, y));
        std::vector<float> shrunk = averageDown(column, scale, height);
        for (int y = 0; y < height; ++y) {
            out.values[static_cast<std::size_t>(y) * width + x] = shrunk[static_cast<std::size_t>(y)];
        }
    }
    return out;
}

// A yes/no picture of the phone's size.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<char> on;

    bool at(int x, int y) const {
        // Outside the mask everything reads as off, so callers may probe neighbours past the
        // border.
        return x >= 0 && y >= 0 && x < width && y < height && on[static_cast<std::size_t>(y) * width + x];
    }
};

// Whether any (`any`) or every pixel of the 3 x 3 neighbourhood is on.
Mask neighbourhood(const Mask& mask, bool any) {
    // The result goes into a new mask, so a pixel already decided cannot sway its neighbours.
    Mask out{mask.width, mask.height, std::vector<char>(mask.on.size(), 0)};
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) count += mask.at(x + dx, y + dy);
            }
            out.on[static_cast<std::size_t>(y) * mask.width + x] = any ? count > 0 : count == 9;
        }
    }
    return out;
}

// Where the lightness changes by a clear step, without the slivers (lines of one or two phone
// pixels) that an outline moved a little leaves: those nobody sees.
Mask visibleChange(const Grey& top, const Grey& bottom, float step) {
    Mask change{top.width, top.height, std::vector<char>(top.values.size(), 0)};
    for (std::size_t i = 0; i < change.on.size(); ++i) {
        change.on[i] = std::fabs(top.values[i] - bottom.values[i]) >= step;
    }
    // First keeps only pixels whose whole 3 x 3 block is on, then grows them back. A bar two
    // pixels wide vanishes, while a 3 x 3 block shrinks to its centre and returns whole. The other
    // order would fill gaps and leave the slivers.
    return neighbourhood(neighbourhood(change, false), true);
}

bool inArea(const DifferenceArea& area, int x, int y, float scale) {
    // Maps the phone pixel's centre back to picture pixels: at a scale of 0.4, pixel 10 lies at
    // 26.25, inside an area that starts at 25, and pixel 9 at 23.75 is outside.
    float px = (x + 0.5f) / scale, py = (y + 0.5f) / scale;
    return std::fabs(px - area.x) <= area.width / 2 && std::fabs(py - area.y) <= area.height / 2;
}

PhoneFigures figuresOf(const Mask& change, const DifferenceArea& area, float scale) {
    PhoneFigures figures;
    std::vector<char> seen(change.on.size(), 0);
    std::size_t largest = 0;
    // A region ends at the area's edge even where the change runs on, so one area gets no credit
    // for what lies beyond it.
    auto taken = [&](int x, int y) { return change.at(x, y) && inArea(area, x, y, scale); };
    for (int y = 0; y < change.height; ++y) {
        for (int x = 0; x < change.width; ++x) {
            std::size_t start = static_cast<std::size_t>(y) * change.width + x;
            if (seen[start] || !taken(x, y)) continue;
            // One connected region, pixels touching at edges or corners.
            std::vector<std::pair<int, int>> todo = {{x, y}};
            seen[start] = 1;
            int minX = x, maxX = x, minY = y, maxY = y;
            std::size_t size = 0;
            while (!todo.empty()) {
                auto [cx, cy] = todo.back();
                todo.pop_back();
                ++size;
                minX = std::min(minX, cx);
                maxX = std::max(maxX, cx);
                minY = std::min(minY, cy);
                maxY = std::max(maxY, cy);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = cx + dx, ny = cy + dy;
                        // The order matters: taken is false outside the mask, so seen is not
                        // indexed with a negative or too large position.
                        if (taken(nx, ny) && !seen[static_cast<std::size_t>(ny) * change.width + nx]) {
                            // Marked when queued, not when taken out, so a pixel reached from
                            // several neighbours is counted once.
                            seen[static_cast<std::size_t>(ny) * change.width + nx] = 1;
                            todo.push_back({nx, ny});
                        }
                    }
                }
            }
            figures.visibility += static_cast<int>(size);
            // On a tie the region found first, in row order, stays. Both ends count, hence the 1
            // added: columns 4 to 15 make a width of 12.
            if (size > largest) {
                largest = size;
                figures.regionWidth = maxX - minX + 1;
                figures.regionHeight = maxY - minY + 1;
                figures.core = static_cast<int>(size);
            }
        }
    }
    return figures;
}

}  // namespace

std::vector<PhoneFigures> phoneFigures(const Canvas8& top, const Canvas8& bottom,
                                       const std::vector<DifferenceArea>& areas, const PhoneRules& rules) {
    Mask change = visibleChange(shrink(lightness(top), rules.scale), shrink(lightness(bottom), rules.scale),
                                rules.lumaStep);
    std::vector<PhoneFigures> figures;
    // Results keep the order of the areas, and callers rely on that to match them by index.
    for (const DifferenceArea& area : areas) figures.push_back(figuresOf(change, area, rules.scale));
    return figures;
}

}  // namespace sd::assets
