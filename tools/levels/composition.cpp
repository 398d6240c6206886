#include "levels/composition.h"

#include <algorithm>

namespace sd::assets {

namespace {

constexpr int kFillAttempts = 120;
constexpr float kLeftOut = 0.2f;
constexpr float kSmallestFill = 70;  // pixels tall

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
        if (other.layer != prop.layer) {
            continue;
        }
        Bounds theirs = footprint(other);
        float smaller = std::min(mine.width() * mine.height(), theirs.width() * theirs.height());
        if (overlapArea(mine, theirs) > 0.12f * smaller) {
            return false;
        }
    }
    return true;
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
        // Each level of a theme leaves out some kinds of its objects, so no two hold the same set.
        if (random.chance(kLeftOut)) {
            continue;
        }
        int count = random.between(placement.count.min, placement.count.max);
        for (int i = 0; i < count; ++i) {
            Prop prop;
            if (placeProp(placement, random, props, prop)) {
                props.push_back(prop);
            }
        }
    }
    // Then smaller objects of the same kinds fill the gaps, so that the search covers the whole
    // picture.
    for (int attempt = 0; attempt < kFillAttempts && std::ssize(props) < theme.objects; ++attempt) {
        Placement placement = random.pick(theme.placements);
        auto sameKind = [&](const Prop& p) { return p.type == placement.type; };
        if (std::none_of(props.begin(), props.end(), sameKind)) {
            continue;  // a kind this level leaves out
        }
        // Not so small, though, that their outlines turn into hairlines on the phone.
        float shrink = random.range(0.6f, 0.85f);
        placement.size.min =
            std::max(placement.size.min * shrink, std::min(placement.size.min, kSmallestFill));
        placement.size.max = std::max(placement.size.max * shrink, placement.size.min);
        Prop prop;
        if (placement.layer > 0 && placeProp(placement, random, props, prop)) {
            props.push_back(prop);
        }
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
    for (const Prop& prop : props) {
        drawProp(painter, prop, theme.ink);
    }
    return image;
}

Bounds propBounds(const Prop& prop, const Ink& ink) {
    Painter measure(kPictureWidth, kPictureHeight);
    drawProp(measure, prop, ink);
    return measure.touched();
}

}  // namespace sd::assets
