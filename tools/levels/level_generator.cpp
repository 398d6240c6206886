#include "levels/level_generator.h"

#include "levels/composition.h"
#include "levels/differences.h"
#include "levels/level_designs.h"
#include "levels/checks/phone_view.h"
#include "raster/steady_math.h"

#include <algorithm>
#include <cmath>

namespace sd::assets {

namespace {

constexpr int kRounds = 16;
constexpr float kFirstVisibility = 620;  // phone pixels of a first level's typical difference
constexpr float kLastVisibility = 230;   // and of a last one's
constexpr float kMedianBand = 1.3f;      // how far a level's median may stray from its target

// The tap target around the pixels of the change's region that really differ in the stored pictures
// (fewer than the region allows where something covers the change), centred on them.
DifferenceArea fitArea(const Canvas8& top, const Canvas8& bottom, const Change& change) {
    const Bounds& region = change.region;
    Bounds changed;
    int x0 = std::max(0, static_cast<int>(region.minX) - 2),
        x1 = std::min(top.width, static_cast<int>(region.maxX) + 2);
    int y0 = std::max(0, static_cast<int>(region.minY) - 2),
        y1 = std::min(top.height, static_cast<int>(region.maxY) + 2);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (differsAt(top, bottom, x, y)) {
                changed.add(Vec2{static_cast<float>(x), static_cast<float>(y)});
                changed.add(Vec2{x + 1.0f, y + 1.0f});
            }
        }
    }
    return changed.empty() ? change.reach : tapTarget(changed, Bounds{0, 0, kPictureWidth, kPictureHeight});
}

// A difference fits its level when it is plain enough on the phone and within a factor two of the
// level's target, so that none of the five is a giant beside a speck. A changed detail, the subtler
// kind a player looks closer for, may be fainter by a factor three; keptChanges keeps the five
// within the spread the check allows.
bool fitsLevel(const PhoneFigures& figures, ChangeKind kind, float target, const CheckRules& rules) {
    float least = kind == ChangeKind::Detail ? target / 3 : target / 2;
    return std::min(figures.regionWidth, figures.regionHeight) >= rules.minPhoneRegion &&
           figures.core >= rules.minPhoneCore && figures.visibility >= least &&
           figures.visibility <= target * 2;
}

// The level with the changes painted in, and their tap targets.
GeneratedLevel paint(int number, const LevelDesign& design, const Theme& theme, const Image& scenery,
                     const std::vector<Prop>& props, const std::vector<Change>& changes) {
    GeneratedLevel level{{number, theme.name, design.layout.name, variantName(design.variant), {}},
                         paintPicture(theme, scenery, applyChanges(props, changes, true)).canvas(),
                         paintPicture(theme, scenery, applyChanges(props, changes, false)).canvas(),
                         {},
                         {}};
    for (const Change& change : changes) {
        const Prop& changed =
            change.target >= 0 ? props[static_cast<std::size_t>(change.target)] : change.result;
        LevelDifference difference{changeKindName(change.kind), propInfo(changed.type).name,
                                   fitArea(level.top, level.bottom, change), change.amount};
        level.record.differences.push_back(difference);
    }
    return level;
}

// A part of the picture, on the grid of 25 pixels that nine phone pixels cover, so that the part
// shows on the phone as it does in the whole picture.
struct Window {
    int x0, y0, width, height;
};

Window windowAround(const DifferenceArea& area) {
    constexpr int grid = 25;
    auto down = [](float v) { return std::max(0, (static_cast<int>(std::floor(v)) / grid - 1) * grid); };
    auto up = [](float v, int limit) {
        return std::min(limit, (static_cast<int>(std::ceil(v)) / grid + 2) * grid);
    };
    int x0 = down(area.x - area.width / 2), y0 = down(area.y - area.height / 2);
    int x1 = up(area.x + area.width / 2, kPictureWidth), y1 = up(area.y + area.height / 2, kPictureHeight);
    return {x0, y0, x1 - x0, y1 - y0};
}

Canvas8 paintWindow(const Theme& theme, const Image& scenery, const std::vector<Prop>& props,
                    const Window& window) {
    Image image(window.width, window.height);
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) image.blend(x, y, scenery.at(window.x0 + x, window.y0 + y), 1);
    }
    Painter painter(image);
    Vec2 origin{static_cast<float>(window.x0), static_cast<float>(window.y0)};
    for (Prop prop : props) {
        prop.at = prop.at - origin;
        drawProp(painter, prop, theme.ink);
    }
    return image.canvas();
}

// How one change shows on the phone, painted alone in the part of the picture it alters: much
// cheaper than painting both pictures whole for every change tried.
PhoneFigures judgeAlone(const Theme& theme, const Image& scenery, const std::vector<Prop>& props,
                        const Change& change) {
    Window window = windowAround(change.reach);
    Canvas8 changed = paintWindow(theme, scenery, applyChanges(props, {change}, change.inTop), window);
    Canvas8 plain = paintWindow(theme, scenery, props, window);
    DifferenceArea area = change.reach;
    area.x -= static_cast<float>(window.x0);
    area.y -= static_cast<float>(window.y0);
    return phoneFigures(changed, plain, {area}).front();
}

// The changes to keep of a set: those that fit the level, less the plainest or the faintest
// when the five together stray from the target, or the plainest when it shows more than the
// check's spread allows beside the faintest.
std::vector<std::size_t> keptChanges(const std::vector<Change>& changes,
                                     const std::vector<PhoneFigures>& figures, float target,
                                     const CheckRules& rules) {
    std::vector<std::size_t> kept;
    std::vector<int> visibility;
    for (std::size_t k = 0; k < figures.size(); ++k) {
        if (fitsLevel(figures[k], changes[k].kind, target, rules)) {
            kept.push_back(k);
            visibility.push_back(figures[k].visibility);
        }
    }
    if (kept.size() < figures.size()) return kept;
    float median = levelVisibility(visibility);
    auto plainest = std::max_element(visibility.begin(), visibility.end());
    auto faintest = std::min_element(visibility.begin(), visibility.end());
    if (static_cast<float>(*plainest) > rules.maxVisibilitySpread * static_cast<float>(*faintest)) {
        kept.erase(kept.begin() + (plainest - visibility.begin()));
    } else if (median > target * kMedianBand) {
        kept.erase(kept.begin() + (plainest - visibility.begin()));
    } else if (median < target / kMedianBand) {
        // The faintest of the other kinds goes before a detail, which is meant to be among the subtler.
        std::size_t drop = static_cast<std::size_t>(faintest - visibility.begin());
        for (std::size_t k = 0; k < kept.size(); ++k) {
            bool detail = changes[kept[drop]].kind == ChangeKind::Detail;
            if (changes[kept[k]].kind != ChangeKind::Detail && (detail || visibility[k] < visibility[drop]))
                drop = k;
        }
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    return kept;
}

}  // namespace

float targetVisibility(float difficulty) {
    return kFirstVisibility * steadyPow(kLastVisibility / kFirstVisibility, difficulty);
}

std::optional<GeneratedLevel> generateLevel(const LevelRequest& request, std::vector<std::string>& problems) {
    const std::vector<LevelDesign>& designs = levelDesigns();
    if (request.design >= designs.size()) {
        problems = {"there is no design " + std::to_string(request.design)};
        return std::nullopt;
    }
    std::vector<PropType> missing;
    const LevelDesign& design = designs[request.design];
    std::optional<Theme> designed = designedTheme(design, missing);
    if (!designed) {
        problems = {std::string("the design's theme ") + design.theme + " does not exist"};
        return std::nullopt;
    }
    const Theme& theme = *designed;
    if (!missing.empty()) {
        problems = {std::string("the design holds a ") + propInfo(missing.front()).name +
                    ", which its theme " + theme.name + " has no place for"};
        return std::nullopt;
    }
    float difficulty = request.difficulty;
    float target = targetVisibility(difficulty);
    const CheckRules rules;
    // The work told is the attempt in hand's: the first one tried nearly always passes, and a next
    // one starts the count again. Most of an attempt goes on painting, judging its first round of
    // changes, and painting and checking both pictures.
    auto goOn = [&](float withinAttempt) { return !request.progress || request.progress(withinAttempt); };
    auto judging = [](int round, std::size_t judged) {
        return 0.2f +
               0.5f * std::min(1.0f, static_cast<float>(round * kDifferencesPerLevel + judged) / 10.0f);
    };
    for (int attempt = request.firstAttempt; attempt < request.firstAttempt + request.attempts; ++attempt) {
        if (!goOn(0)) {
            problems = {"given up"};
            return std::nullopt;
        }
        Random random(request.seed + static_cast<std::uint64_t>(attempt));
        Random composing = random.fork(1);
        Random changing = random.fork(2);
        Image scenery = paintScenery(theme, random.next());
        goOn(0.1f);
        std::vector<Prop> props = composeProps(theme, composing);
        // Changes that show too little or too much on the phone are replaced, a few rounds long.
        std::vector<Change> kept;
        std::vector<PhoneFigures> keptFigures;
        std::vector<Bounds> bounds;
        int judged = 0;
        for (const Prop& prop : props) bounds.push_back(propBounds(prop, theme.ink));
        for (int round = 0; round < kRounds; ++round) {
            if (!goOn(judging(round, 0))) {
                problems = {"given up"};
                return std::nullopt;
            }
            std::vector<Change> changes =
                chooseChanges(theme, props, bounds, difficulty, kDifferencesPerLevel, changing, kept,
                              request.recolourable ? &*request.recolourable : nullptr);
            if (static_cast<int>(changes.size()) < kDifferencesPerLevel) {
                problems = {"no room for " + std::to_string(kDifferencesPerLevel) + " fair differences"};
                break;
            }
            std::vector<PhoneFigures> figures = keptFigures;
            for (std::size_t k = kept.size(); k < changes.size(); ++k) {
                figures.push_back(judgeAlone(theme, scenery, props, changes[k]));
                ++judged;
                goOn(judging(round, k + 1));
            }
            std::vector<std::size_t> keep = keptChanges(changes, figures, target, rules);
            if (keep.size() == changes.size()) {
                goOn(0.75f);
                GeneratedLevel level = paint(request.number, design, theme, scenery, props, changes);
                level.attempt = attempt;
                level.changesJudged = judged;
                goOn(0.9f);
                std::vector<DifferenceArea> areas;
                for (const LevelDifference& d : level.record.differences) areas.push_back(d.area);
                problems = checkDifferences(level.top, level.bottom, areas, rules);
                if (problems.empty() && (!request.accept || request.accept(level, problems))) return level;
                break;
            }
            kept.clear();
            keptFigures.clear();
            for (std::size_t k = 0; k < changes.size(); ++k) {
                if (std::find(keep.begin(), keep.end(), k) != keep.end()) {
                    kept.push_back(changes[k]);
                    keptFigures.push_back(figures[k]);
                } else if (changes[k].target >= 0) {
                    bounds[static_cast<std::size_t>(changes[k].target)] = Bounds{};  // not tried again
                }
            }
            problems = {"no five differences near the phone visibility " + std::to_string(int(target))};
        }
    }
    return std::nullopt;
}

}  // namespace sd::assets
