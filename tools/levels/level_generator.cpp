#include "levels/level_generator.h"

#include "levels/composition.h"
#include "levels/differences.h"

#include <cmath>

namespace sd::assets {

namespace {

constexpr int kAttempts = 40;
constexpr std::uint64_t kSeedBase = 0x5D1FF0000ull;

Bitmap storedForm(const Image& image)
{
    return {image.width(), image.height(), 3, image.rgb8()};
}

bool differsAt(const Bitmap& a, const Bitmap& b, int x, int y)
{
    const std::uint8_t* p = a.pixel(x, y);
    const std::uint8_t* q = b.pixel(x, y);
    return p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
}

float farthest(const std::vector<Vec2>& points, Vec2 centre)
{
    float far = 0;
    for (const Vec2& p : points) {
        far = std::max(far, length(p - centre));
    }
    return far;
}

// The play screen's difference areas are 150 units square, one unit a picture pixel.
constexpr float kTapTargetHalf = 75;

// The smallest finger-sized circle, centred on whole pixels, around the pixels of `region` that
// really differ in the stored pictures (fewer than the region allows where something covers the change).
DifferenceArea fitArea(const Bitmap& top, const Bitmap& bottom, const Bounds& region)
{
    std::vector<Vec2> centres;
    Bounds box;
    int x0 = std::max(0, static_cast<int>(region.minX) - 2), x1 = std::min(top.width, static_cast<int>(region.maxX) + 2);
    int y0 = std::max(0, static_cast<int>(region.minY) - 2), y1 = std::min(top.height, static_cast<int>(region.maxY) + 2);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (differsAt(top, bottom, x, y)) {
                Vec2 c{x + 0.5f, y + 0.5f};
                centres.push_back(c);
                box.add(c);
            }
        }
    }
    if (centres.empty()) {
        return {region.centre().x, region.centre().y, 0};
    }
    Vec2 centre{std::round(box.centre().x), std::round(box.centre().y)};
    float radius = std::max(60.0f, std::ceil(farthest(centres, centre) + 1.5f));
    // Near an edge the circle moves inward (growing to keep every pixel) rather than leave the picture;
    // so does the game's square tap target around the centre, kTapTargetHalf on each side of it.
    for (int pass = 0; pass < 3; ++pass) {
        float inset = std::max(radius, kTapTargetHalf);
        centre.x = std::clamp(centre.x, inset, top.width - inset);
        centre.y = std::clamp(centre.y, inset, top.height - inset);
        radius = std::max(60.0f, std::ceil(farthest(centres, centre) + 1.5f));
    }
    return {centre.x, centre.y, radius};
}

} // namespace

const Theme& themeOfLevel(int number)
{
    const std::vector<Theme>& all = themes();
    return all[static_cast<std::size_t>(number - 1) % all.size()];
}

std::optional<GeneratedLevel> generateLevel(int number, std::vector<std::string>& problems)
{
    const Theme& theme = themeOfLevel(number);
    float difficulty = static_cast<float>(number - 1) / (kLevelCount - 1);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Random random(kSeedBase + static_cast<std::uint64_t>(number) * 7919 + static_cast<std::uint64_t>(attempt));
        Random composing = random.fork(1);
        Random changing = random.fork(2);
        std::uint64_t scenerySeed = random.next();
        std::vector<Prop> props = composeProps(theme, composing);
        std::vector<Change> changes = chooseChanges(theme, props, difficulty, kDifferencesPerLevel, changing);
        if (static_cast<int>(changes.size()) < kDifferencesPerLevel) {
            problems = {"no room for " + std::to_string(kDifferencesPerLevel) + " differences"};
            continue;
        }
        GeneratedLevel level{{number, theme.name, {}},
                             storedForm(paintPicture(theme, scenerySeed, applyChanges(props, changes, true))),
                             storedForm(paintPicture(theme, scenerySeed, applyChanges(props, changes, false)))};
        std::vector<DifferenceArea> areas;
        for (const Change& change : changes) {
            areas.push_back(fitArea(level.top, level.bottom, change.region));
            level.record.differences.push_back({changeKindName(change.kind), areas.back()});
        }
        problems = checkDifferences(level.top, level.bottom, areas);
        if (problems.empty()) {
            return level;
        }
    }
    return std::nullopt;
}

} // namespace sd::assets
