#include "levels/differences.h"

#include "levels/composition.h"
#include "raster/steady_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sd::assets {

namespace {

constexpr float kRecolourLumaStep = 0.28f;
constexpr float kAreaGap = 8;  // between two tap targets
// A move goes at least 12 pixels of the picture shown 360 pixels wide on the phone.
constexpr float kLeastMove = 12 * kPictureWidth / 360.0f;
// A target shows at least the rest of itself: what is drawn in front of it hides no more than this.
constexpr float kMostHidden = 0.4f;
// A flip changes at least this share of the object's pixels, as a turn does, or it hardly shows.
constexpr float kLeastMirrorChange = 1.0f / 3;

struct KindWeight {
    ChangeKind kind;
    float easy;  // weight on the first level
    float hard;  // weight on the last level
};

// A turn is among the subtler changes: none on the first level, more as the levels go on. Changed
// details (a stripe, a lit window, a clock's hands) are what the later levels are made of: see
// detailsWanted.
const std::array<KindWeight, 8> kKinds = {{
    {ChangeKind::Removed, 3.0f, 2.0f},
    {ChangeKind::Added, 2.0f, 1.5f},
    {ChangeKind::Recolour, 3.0f, 2.5f},
    {ChangeKind::Resized, 2.0f, 1.5f},
    {ChangeKind::Moved, 1.0f, 2.0f},
    {ChangeKind::Mirrored, 0.4f, 0.8f},
    {ChangeKind::Detail, 0.4f, 1.5f},
    {ChangeKind::Turned, 0.0f, 1.2f},
}};

float lerpf(float a, float b, float t) { return a + (b - a) * t; }

// Picks an index with probability proportional to its weight; -1 when all weights are zero.
int pickWeighted(const std::vector<float>& weights, Random& random) {
    float total = 0;
    for (float w : weights) total += w;
    if (total <= 0) return -1;
    float roll = random.unit() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        roll -= weights[i];
        if (roll < 0 && weights[i] > 0) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

// Paints the props alone, moved so that the picture-space point (x0, y0) is the image's corner.
Image paintAlone(const std::vector<const Prop*>& props, const Ink& ink, int x0, int y0, int w, int h) {
    Image image(w, h);
    Painter painter(image);
    for (const Prop* prop : props) {
        Prop moved = *prop;
        moved.at = moved.at - Vec2{static_cast<float>(x0), static_cast<float>(y0)};
        drawProp(painter, moved, ink);
    }
    return image;
}

// A window of whole pixels around a box, with a margin for the outlines' smoothing.
struct Window {
    int x0, y0, w, h;
};

Window windowAround(const Bounds& box) {
    int x0 = static_cast<int>(std::floor(box.minX)) - 2, y0 = static_cast<int>(std::floor(box.minY)) - 2;
    return {x0, y0, static_cast<int>(std::ceil(box.maxX)) + 3 - x0,
            static_cast<int>(std::ceil(box.maxY)) + 3 - y0};
}

// The picture-space box of the pixels where `before` and `after` (either may be absent) differ.
// Painting is local, so the two full pictures can differ nowhere else.
Bounds changedRegion(const Prop* before, const Prop* after, const Ink& ink) {
    Bounds all;
    std::vector<const Prop*> first, second;
    if (before != nullptr) first.push_back(before);
    if (after != nullptr) second.push_back(after);
    for (const Prop* p : {before, after}) {
        if (p != nullptr) all.add(propBounds(*p, ink));
    }
    auto [x0, y0, w, h] = windowAround(all);
    Image a = paintAlone(first, ink, x0, y0, w, h);
    Image b = paintAlone(second, ink, x0, y0, w, h);
    Bounds region;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!a.sameAt(b, x, y)) {
                region.add(Vec2{static_cast<float>(x0 + x), static_cast<float>(y0 + y)});
                region.add(Vec2{static_cast<float>(x0 + x + 1), static_cast<float>(y0 + y + 1)});
            }
        }
    }
    return region;
}

bool fits(const DifferenceArea& area, const std::vector<Change>& chosen, float maxSide) {
    if (std::max(area.width, area.height) > maxSide) return false;
    DifferenceArea spaced = area;
    spaced.width += 2 * kAreaGap;
    spaced.height += 2 * kAreaGap;
    return std::none_of(chosen.begin(), chosen.end(),
                        [&](const Change& c) { return overlap(spaced, c.reach); });
}

Color raised(Color c, float power) {
    return {steadyPow(c.r, power), steadyPow(c.g, power), steadyPow(c.b, power), c.a};
}

// The same hue made just lighter or darker enough to show in greyscale, so the object stays natural.
// Darker goes first by a power of each channel, which deepens a colour where mixing in black would dull
// it (a yellow sun turns orange, not olive); black makes up what a power cannot (in white, say).
Color toneShifted(Color colour) {
    constexpr float step = kRecolourLumaStep + 0.04f;
    float lightness = luma(colour);
    if (lightness <= 0.5f) return lighter(colour, std::min(0.9f, step / (1 - lightness)));
    const float target = lightness - step;
    Color deep = colour;
    for (float power = 1.25f; power <= 4 && luma(deep) > target; power += 0.25f) deep = raised(colour, power);
    return luma(deep) > target ? darker(deep, 1 - target / luma(deep)) : deep;
}

// Another colour the same kind of object wears in this theme, or a clearly lighter or darker tone of
// its own; either way lighter or darker by enough to show in greyscale.
Color recoloured(const Prop& prop, const Theme& theme, Random& random) {
    std::vector<Color> options;
    for (const Placement& placement : theme.placements) {
        for (const Color& c : placement.mains) {
            if (placement.type == prop.type && std::fabs(luma(c) - luma(prop.main)) >= kRecolourLumaStep) {
                options.push_back(c);
            }
        }
    }
    options.push_back(toneShifted(prop.main));
    return random.pick(options);
}

bool variedBy(ChangeKind kind, const Prop& prop) {
    const PropInfo& info = propInfo(prop.type);
    switch (kind) {
        case ChangeKind::Mirrored:
            return info.asymmetric;
        case ChangeKind::Detail:
            return info.detailMax > info.detailMin;
        case ChangeKind::Turned:
            return turnsFreely(prop.type) && !info.round;
        default:
            return true;
    }
}

// The changed prop, or false when this kind cannot change this prop.
bool changedProp(ChangeKind kind, const Prop& prop, const Theme& theme, float difficulty, Random& random,
                 Prop& result, std::optional<float>& amount) {
    result = prop;
    const PropInfo& info = propInfo(prop.type);
    switch (kind) {
        case ChangeKind::Removed:
        case ChangeKind::Added:
            return true;
        case ChangeKind::Recolour:
            result.main = recoloured(prop, theme, random);
            amount = std::fabs(luma(result.main) - luma(prop.main));
            return true;
        case ChangeKind::Resized:
            result.size *=
                random.chance(0.5f) ? lerpf(1.45f, 1.22f, difficulty) : lerpf(0.66f, 0.8f, difficulty);
            return true;
        case ChangeKind::Moved: {
            float width = prop.size * info.aspect;
            float shift = std::max(kLeastMove, width * lerpf(0.85f, 0.45f, difficulty));
            result.at.x += random.chance(0.5f) ? shift : -shift;
            amount = shift / width;
            return true;
        }
        case ChangeKind::Mirrored:
            result.mirrored = !prop.mirrored;
            return info.asymmetric;
        case ChangeKind::Detail: {
            // The far end of the object's variants: a part shown or gone, every window lit or none,
            // so that the change holds a solid patch a player can see on the phone.
            int toMin = prop.detail - info.detailMin, toMax = info.detailMax - prop.detail;
            result.detail =
                toMax > toMin || (toMax == toMin && random.chance(0.5f)) ? info.detailMax : info.detailMin;
            return result.detail != prop.detail;
        }
        case ChangeKind::Turned: {
            float degrees = lerpf(80, 50, difficulty);
            amount = random.chance(0.5f) ? degrees : -degrees;
            result.turn = prop.turn + *amount;
            return variedBy(kind, prop);
        }
    }
    return false;
}

// Bigger objects on early levels, smaller ones later.
float sizeWeight(const Bounds& bounds, float difficulty) {
    float preferred = lerpf(200, 90, difficulty);
    float measure = std::sqrt(std::max(1.0f, bounds.width() * bounds.height()));
    float off = (measure - preferred) / (0.45f * preferred);
    return 1.0f / (1.0f + off * off);
}

// Changes spread over different kinds of objects, and seldom over the scenery of the sky.
float variety(const Prop& prop, const std::vector<Prop>& props, const std::vector<Change>& chosen) {
    float weight = prop.layer == 0 ? 0.4f : 1.0f;
    for (const Change& c : chosen) {
        const Prop& other = c.target >= 0 ? props[c.target] : c.result;
        if (other.type == prop.type) weight *= 0.15f;
    }
    return weight;
}

bool changesTheSky(const Change& change, const std::vector<Prop>& props) {
    const Prop& object = change.target >= 0 ? props[static_cast<std::size_t>(change.target)] : change.result;
    return fillsTheSky(object.type);
}

float overlapArea(const Bounds& a, const Bounds& b) {
    float w = std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX);
    float h = std::min(a.maxY, b.maxY) - std::max(a.minY, b.minY);
    return w > 0 && h > 0 ? w * h : 0;
}

// The props of a picture as drawn: their bounds, and how much of each the props in front hide.
struct Drawn {
    std::vector<Bounds> bounds;
    std::vector<float> hidden;
};

// The share of `target`'s pixels that the props drawn from `slot` on cover (skipping `skip`).
float hiddenShare(const Prop& target, const std::vector<Prop>& props, const std::vector<Bounds>& bounds,
                  std::size_t slot, std::size_t skip, const Ink& ink) {
    Bounds box = propBounds(target, ink);
    std::vector<const Prop*> front;
    for (std::size_t k = slot; k < props.size(); ++k) {
        if (k != skip && overlapArea(box, bounds[k]) > 0) front.push_back(&props[k]);
    }
    if (front.empty()) return 0;
    auto [x0, y0, w, h] = windowAround(box);
    Image alone = paintAlone({&target}, ink, x0, y0, w, h);
    Image ahead = paintAlone(front, ink, x0, y0, w, h);
    int shown = 0, covered = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (alone.at(x, y).a <= 0.5f) continue;
            ++shown;
            covered += ahead.at(x, y).a > 0.5f ? 1 : 0;
        }
    }
    return shown > 0 ? static_cast<float>(covered) / static_cast<float>(shown) : 1;
}

Drawn drawnProps(const std::vector<Prop>& props, const Ink& ink) {
    Drawn drawn;
    for (const Prop& prop : props) drawn.bounds.push_back(propBounds(prop, ink));
    for (std::size_t i = 0; i < props.size(); ++i) {
        drawn.hidden.push_back(hiddenShare(props[i], props, drawn.bounds, i + 1, i, ink));
    }
    return drawn;
}

// Whether the prop at `index`, moved to `moved`, lands on another of its kind or mostly under what
// is drawn after it: a move a player could not tell from a look-alike, or could not see.
bool landsBadly(const Prop& moved, std::size_t index, const std::vector<Prop>& props, const Drawn& drawn,
                const Ink& ink) {
    Bounds at = propBounds(moved, ink);
    for (std::size_t k = 0; k < props.size(); ++k) {
        if (k != index && props[k].type == moved.type && overlapArea(at, drawn.bounds[k]) > 0) return true;
    }
    return hiddenShare(moved, props, drawn.bounds, index + 1, index, ink) > kMostHidden;
}

bool inside(const Bounds& b) {
    return !b.empty() && b.minX >= 2 && b.minY >= 2 && b.maxX <= kPictureWidth - 2 &&
           b.maxY <= kPictureHeight - 2;
}

// Whether the level may change the prop this way: a kind of object may be recoloured only where
// `recolourable` names it (when given), so that the game plays no recolour trick twice.
bool allowed(ChangeKind kind, const Prop& prop, const std::vector<PropType>* recolourable) {
    return kind != ChangeKind::Recolour || recolourable == nullptr ||
           std::find(recolourable->begin(), recolourable->end(), prop.type) != recolourable->end();
}

// One attempt at a change of the given kind; false when it does not fit among the chosen ones.
bool tryChange(ChangeKind kind, const Theme& theme, const std::vector<Prop>& props,
               const std::vector<Bounds>& bounds, const Drawn& drawn, const std::vector<Change>& chosen,
               float difficulty, const std::vector<PropType>* recolourable, Random& random, Change& change) {
    change = Change{};
    change.kind = kind;
    change.inTop = random.chance(0.5f);
    // At most one difference of a level is among the fillers of the sky.
    bool skyTaken =
        std::any_of(chosen.begin(), chosen.end(), [&](const Change& c) { return changesTheSky(c, props); });
    if (kind == ChangeKind::Added) {
        const Placement& placement = random.pick(theme.placements);
        if (placement.layer == 0 || (skyTaken && fillsTheSky(placement.type)) ||
            !placeProp(placement, random, props, change.result)) {
            return false;
        }
        change.region = propBounds(change.result, theme.ink);
        std::size_t slot = drawingSlot(props, change.result);
        if (hiddenShare(change.result, props, drawn.bounds, slot, props.size(), theme.ink) > kMostHidden) {
            return false;
        }
    } else {
        std::vector<float> weights;
        for (std::size_t i = 0; i < props.size(); ++i) {
            bool taken = std::any_of(chosen.begin(), chosen.end(),
                                     [i](const Change& c) { return c.target == int(i); });
            bool usable = !taken && inside(bounds[i]) && variedBy(kind, props[i]) &&
                          allowed(kind, props[i], recolourable) &&
                          !(skyTaken && fillsTheSky(props[i].type)) && drawn.hidden[i] <= kMostHidden;
            // A changed detail shows only on a big object, whatever the level.
            float size = sizeWeight(bounds[i], kind == ChangeKind::Detail ? 0.0f : difficulty);
            weights.push_back(usable ? size * variety(props[i], props, chosen) : 0.0f);
        }
        change.target = pickWeighted(weights, random);
        if (change.target < 0) return false;
        const Prop& before = props[change.target];
        if (!changedProp(kind, before, theme, difficulty, random, change.result, change.amount)) return false;
        auto index = static_cast<std::size_t>(change.target);
        if (kind == ChangeKind::Moved && landsBadly(change.result, index, props, drawn, theme.ink))
            return false;
        if (kind == ChangeKind::Mirrored &&
            changedShare(before, change.result, theme.ink) < kLeastMirrorChange) {
            return false;
        }
        const Prop* after = kind == ChangeKind::Removed ? nullptr : &change.result;
        // Only a flip or a changed detail leaves much of the object as it was; any other change
        // touches all it covers, before and after, and painting it alone would tell no more.
        bool partial = kind == ChangeKind::Mirrored || kind == ChangeKind::Detail;
        change.region = partial ? changedRegion(&before, after, theme.ink) : propBounds(before, theme.ink);
        if (!partial && after != nullptr) change.region.add(propBounds(*after, theme.ink));
    }
    // Early levels take only changes that cover a good part of an object; a detail is judged on the
    // phone by what it changes, so it needs less.
    bool detail = kind == ChangeKind::Detail;
    float minExtent = detail ? lerpf(50, 30, difficulty) : lerpf(70, 36, difficulty);
    if (change.region.empty() || std::sqrt(change.region.width() * change.region.height()) < minExtent) {
        return false;
    }
    change.reach = tapTarget(change.region, Bounds{0, 0, kPictureWidth, kPictureHeight});
    return fits(change.reach, chosen, lerpf(360, 260, difficulty));
}

}  // namespace

float changedShare(const Prop& before, const Prop& after, const Ink& ink) {
    Bounds all = propBounds(before, ink);
    all.add(propBounds(after, ink));
    auto [x0, y0, w, h] = windowAround(all);
    Image a = paintAlone({&before}, ink, x0, y0, w, h);
    Image b = paintAlone({&after}, ink, x0, y0, w, h);
    int covered = 0, changed = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool shown = a.at(x, y).a > 0.5f || b.at(x, y).a > 0.5f;
            covered += shown ? 1 : 0;
            changed += shown && !a.sameAt(b, x, y) ? 1 : 0;
        }
    }
    return covered > 0 ? static_cast<float>(changed) / static_cast<float>(covered) : 0;
}

float hiddenShare(const Prop& target, const std::vector<Prop>& props, std::size_t slot, const Ink& ink) {
    std::vector<Bounds> bounds;
    for (const Prop& prop : props) bounds.push_back(propBounds(prop, ink));
    return hiddenShare(target, props, bounds, slot, props.size(), ink);
}

DifferenceArea tapTarget(const Bounds& changed, const Bounds& within) {
    float width = std::max(kMinTapSide, changed.width() + 2 * kTapMargin);
    float height = std::max(kMinTapSide, changed.height() + 2 * kTapMargin);
    Vec2 c = changed.centre();
    // Whole pixels keep the table's numbers short; near an edge the box moves inward, still covering
    // the change, which lies inside `within`.
    float halfWidth = std::ceil(width / 2), halfHeight = std::ceil(height / 2);
    float x = std::clamp(std::round(c.x), within.minX + halfWidth, within.maxX - halfWidth);
    float y = std::clamp(std::round(c.y), within.minY + halfHeight, within.maxY - halfHeight);
    return {x, y, 2 * halfWidth, 2 * halfHeight};
}

const char* changeKindName(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::Removed:
            return "removed";
        case ChangeKind::Added:
            return "added";
        case ChangeKind::Recolour:
            return "recolour";
        case ChangeKind::Resized:
            return "resized";
        case ChangeKind::Moved:
            return "moved";
        case ChangeKind::Mirrored:
            return "mirrored";
        case ChangeKind::Detail:
            return "detail";
        case ChangeKind::Turned:
            return "turned";
    }
    return "unknown";
}

int detailsWanted(float difficulty) {
    return std::min(3, static_cast<int>(std::floor(difficulty * 3 + 0.6f)));
}

std::vector<Change> chooseChanges(const Theme& theme, const std::vector<Prop>& props,
                                  const std::vector<Bounds>& bounds, float difficulty, int count,
                                  Random& random, std::vector<Change> chosen,
                                  const std::vector<PropType>* recolourable) {
    constexpr int kAttempts = 200;
    constexpr int kDetailAttempts = 100;
    const Drawn drawn = drawnProps(props, theme.ink);
    for (int attempt = 0; attempt < kAttempts && static_cast<int>(chosen.size()) < count; ++attempt) {
        // The details the level wants come first, for the first few attempts.
        auto details = std::count_if(chosen.begin(), chosen.end(),
                                     [](const Change& c) { return c.kind == ChangeKind::Detail; });
        Change change;
        if (details < detailsWanted(difficulty) && attempt < kDetailAttempts) {
            if (tryChange(ChangeKind::Detail, theme, props, bounds, drawn, chosen, difficulty, recolourable,
                          random, change)) {
                chosen.push_back(change);
            }
            continue;
        }
        std::vector<float> weights;
        for (const KindWeight& k : kKinds) {
            // Each kind already used is less likely again, so every level mixes several kinds.
            auto uses = std::count_if(chosen.begin(), chosen.end(),
                                      [&](const Change& c) { return c.kind == k.kind; });
            weights.push_back(lerpf(k.easy, k.hard, difficulty) * steadyPow(0.25f, static_cast<float>(uses)));
        }
        ChangeKind kind = kKinds[pickWeighted(weights, random)].kind;
        if (tryChange(kind, theme, props, bounds, drawn, chosen, difficulty, recolourable, random, change)) {
            chosen.push_back(change);
        }
    }
    return chosen;
}

std::vector<Prop> applyChanges(const std::vector<Prop>& props, const std::vector<Change>& changes, bool top) {
    std::vector<Prop> changed = props;
    std::vector<bool> removed(props.size(), false);
    for (const Change& change : changes) {
        if (change.inTop != top || change.target < 0) continue;
        if (change.kind == ChangeKind::Removed) {
            removed[change.target] = true;
        } else {
            changed[change.target] = change.result;
        }
    }
    std::vector<Prop> result;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (!removed[i]) result.push_back(changed[i]);
    }
    for (const Change& change : changes) {
        if (change.inTop == top && change.kind == ChangeKind::Added) {
            result.insert(result.begin() + static_cast<std::ptrdiff_t>(drawingSlot(result, change.result)),
                          change.result);
        }
    }
    return result;
}

}  // namespace sd::assets
