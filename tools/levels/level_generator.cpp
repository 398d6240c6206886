#include "levels/level_generator.h"

#include "levels/composition.h"
#include "levels/differences.h"

#include <algorithm>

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

Bounds boxOf(const DifferenceArea& area)
{
    float halfWidth = area.width / 2, halfHeight = area.height / 2;
    return {area.x - halfWidth, area.y - halfHeight, area.x + halfWidth, area.y + halfHeight};
}

// The tap target around the pixels of the change's region that really differ in the stored pictures
// (fewer than the region allows where something covers the change), inside the target the change
// was chosen with, so that targets stay apart.
DifferenceArea fitArea(const Bitmap& top, const Bitmap& bottom, const Change& change)
{
    const Bounds& region = change.region;
    Bounds changed;
    int x0 = std::max(0, static_cast<int>(region.minX) - 2), x1 = std::min(top.width, static_cast<int>(region.maxX) + 2);
    int y0 = std::max(0, static_cast<int>(region.minY) - 2), y1 = std::min(top.height, static_cast<int>(region.maxY) + 2);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (differsAt(top, bottom, x, y)) {
                changed.add(Vec2{static_cast<float>(x), static_cast<float>(y)});
                changed.add(Vec2{x + 1.0f, y + 1.0f});
            }
        }
    }
    return changed.empty() ? change.reach : tapTarget(changed, boxOf(change.reach));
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
            areas.push_back(fitArea(level.top, level.bottom, change));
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
