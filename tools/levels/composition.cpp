#include "levels/composition.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace sd::assets {

namespace {

constexpr int kFillAttempts = 400;
constexpr float kSmallestFill = 70;  // pixels tall
constexpr int kQuarterShare = 5;     // objects that every quarter of the picture should hold

// The box a prop of this size is expected to fill, from its type's proportions.
Bounds footprint(const Prop& prop) {
    float halfWidth = prop.size * propInfo(prop.type).aspect * 0.5f;
    return {prop.at.x - halfWidth, prop.at.y - prop.size, prop.at.x + halfWidth, prop.at.y};
}

float overlapArea(const Bounds& a, const Bounds& b) {
    float w = std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX);
    float h = std::min(a.maxY, b.maxY) - std::max(a.minY, b.minY);
    return w > 0 && h > 0 ? w * h : 0;
}

// Objects of one layer may touch, but none may hide much of another.
bool keepsClear(const Prop& prop, const std::vector<Prop>& others) {
    Bounds mine = footprint(prop);
    for (const Prop& other : others) {
        if (other.layer != prop.layer) continue;
        Bounds theirs = footprint(other);
        float smaller = std::min(mine.width() * mine.height(), theirs.width() * theirs.height());
        if (overlapArea(mine, theirs) > 0.12f * smaller) return false;
    }
    return true;
}

// The quarters of the picture, and how many objects have their middle in each.
std::array<Bounds, 4> quarters() {
    float w = kPictureWidth / 2.0f, h = kPictureHeight / 2.0f;
    return {Bounds{0, 0, w, h}, Bounds{w, 0, 2 * w, h}, Bounds{0, h, w, 2 * h}, Bounds{w, h, 2 * w, 2 * h}};
}

std::array<int, 4> quarterCounts(const std::vector<Prop>& props) {
    std::array<int, 4> counts{};
    for (const Prop& prop : props) {
        Vec2 middle = footprint(prop).centre();
        ++counts[(middle.y >= kPictureHeight / 2.0f ? 2 : 0) + (middle.x >= kPictureWidth / 2.0f ? 1 : 0)];
    }
    return counts;
}

// The fillers to choose from: while a quarter of the picture holds few objects, those that can
// reach it, kept to it; otherwise all of them.
std::vector<Placement> towardGap(const std::vector<Placement>& fillers, const std::vector<Prop>& props) {
    std::array<int, 4> counts = quarterCounts(props);
    auto emptiest = std::min_element(counts.begin(), counts.end());
    if (*emptiest >= kQuarterShare) return fillers;
    Bounds gap = quarters()[static_cast<std::size_t>(emptiest - counts.begin())];
    std::vector<Placement> reaching;
    for (Placement placement : fillers) {
        float half = placement.size.min / 2;  // the anchor is the base: the middle lies half a size above it
        placement.x.min = std::max(placement.x.min, gap.minX);
        placement.x.max = std::min(placement.x.max, gap.maxX);
        placement.y.min = std::max(placement.y.min, gap.minY + half);
        placement.y.max = std::min(placement.y.max, gap.maxY + half);
        if (placement.x.min <= placement.x.max && placement.y.min <= placement.y.max) {
            reaching.push_back(placement);
        }
    }
    return reaching.empty() ? fillers : reaching;
}

// How many objects of the kind the theme's placements hold at most.
int mostOfKind(const Theme& theme, PropType type) {
    int most = 0;
    for (const Placement& placement : theme.placements) {
        most += placement.type == type ? placement.count.max : 0;
    }
    return most;
}

bool drawnBefore(const Prop& a, const Prop& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.at.y < b.at.y;
}

}  // namespace

bool placeProp(const Placement& placement, Random& random, const std::vector<Prop>& others, Prop& prop) {
    const PropInfo& info = propInfo(placement.type);
    for (int attempt = 0; attempt < 24; ++attempt) {
        Prop candidate;
        candidate.type = placement.type;
        candidate.layer = placement.layer;
        candidate.size = random.range(placement.size.min, placement.size.max);
        candidate.at = {random.range(placement.x.min, placement.x.max),
                        random.range(placement.y.min, placement.y.max)};
        candidate.main = random.pick(placement.mains);
        candidate.accent = random.pick(placement.accents);
        candidate.mirrored = info.asymmetric && random.chance(0.5f);
        candidate.detail = random.between(info.detailMin, info.detailMax);
        Bounds box = footprint(candidate);
        bool inside = box.minX >= 4 && box.maxX <= kPictureWidth - 4;
        if (inside && keepsClear(candidate, others)) {
            prop = candidate;
            return true;
        }
    }
    return false;
}

std::vector<Prop> composeProps(const Theme& theme, Random& random) {
    std::vector<Prop> props;
    for (const Placement& placement : theme.placements) {
        int count = random.between(placement.count.min, placement.count.max);
        for (int i = 0; i < count; ++i) {
            Prop prop;
            if (placeProp(placement, random, props, prop)) props.push_back(prop);
        }
    }
    // Then smaller objects of the kinds that come in numbers fill the gaps, so that the search
    // covers the whole picture; what a scene holds once (the sun, the clock on the wall) stays single,
    // and no kind more than doubles.
    std::vector<Placement> fillers;
    std::copy_if(theme.placements.begin(), theme.placements.end(), std::back_inserter(fillers),
                 [](const Placement& p) { return p.count.max > 1; });
    for (int attempt = 0; attempt < kFillAttempts && !fillers.empty() && std::ssize(props) < theme.objects;
         ++attempt) {
        // Every other try goes anywhere, so that a quarter with no room left does not stop the filling.
        Placement placement = random.pick(attempt % 2 == 0 ? towardGap(fillers, props) : fillers);
        if (std::count_if(props.begin(), props.end(), [&](const Prop& p) {
                return p.type == placement.type;
            }) >= 2 * mostOfKind(theme, placement.type)) {
            continue;
        }
        // Not so small, though, that their outlines turn into hairlines on the phone.
        float shrink = random.range(0.6f, 0.85f);
        placement.size.min =
            std::max(placement.size.min * shrink, std::min(placement.size.min, kSmallestFill));
        placement.size.max = std::max(placement.size.max * shrink, placement.size.min);
        Prop prop;
        if (placeProp(placement, random, props, prop)) props.push_back(prop);
    }
    std::stable_sort(props.begin(), props.end(), drawnBefore);
    return props;
}

std::size_t drawingSlot(const std::vector<Prop>& props, const Prop& prop) {
    auto slot = std::upper_bound(props.begin(), props.end(), prop, drawnBefore);
    return static_cast<std::size_t>(slot - props.begin());
}

Image paintScenery(const Theme& theme, std::uint64_t scenerySeed) {
    Image image(kPictureWidth, kPictureHeight);
    Painter painter(image);
    Random scenery(scenerySeed);
    theme.scenery(painter, scenery);
    return image;
}

Image paintPicture(const Theme& theme, const Image& scenery, const std::vector<Prop>& props) {
    Image image = scenery;
    Painter painter(image);
    for (const Prop& prop : props) drawProp(painter, prop, theme.ink);
    return image;
}

Bounds propBounds(const Prop& prop, const Ink& ink) {
    Painter measure(kPictureWidth, kPictureHeight);
    drawProp(measure, prop, ink);
    return measure.touched();
}

}  // namespace sd::assets
