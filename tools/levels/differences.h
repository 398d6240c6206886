// Choosing and applying the five differences of a level. A difference changes one object of the
// composed picture (or adds one) in either the top or the bottom picture, and owns the region of
// pixels that the change can touch; each region gets a tap target, and no two targets overlap.
#pragma once

#include "levels/checks/difference_check.h"
#include "levels/themes/theme.h"

#include <optional>
#include <vector>

namespace sd::assets {

enum class ChangeKind { Removed, Added, Recolour, Resized, Moved, Mirrored, Detail, Turned };

// A tap target covers every changed pixel with a margin for the finger, and never is smaller than a
// finger needs.
constexpr float kMinTapSide = 150;
constexpr float kTapMargin = 16;

// The tap target around the pixels of `changed`, kept inside `within` (both in picture pixels).
DifferenceArea tapTarget(const Bounds& changed, const Bounds& within);

// The share of the object's pixels, before or after, that a change from `before` to `after` alters.
float changedShare(const Prop& before, const Prop& after, const Ink& ink);
// The share of `target`'s pixels that the props of `props` from `slot` on, drawn in front, hide.
float hiddenShare(const Prop& target, const std::vector<Prop>& props, std::size_t slot, const Ink& ink);

// The name the level table uses for the kind ("removed", "recolour", ...).
const char* changeKindName(ChangeKind kind);

struct Change {
    ChangeKind kind = ChangeKind::Removed;
    int target = -1;              // the changed prop of the composed picture; -1 when a prop is added
    Prop result;                  // the prop as the changed picture shows it (unused when one is removed)
    bool inTop = true;            // which picture shows the change
    Bounds region;                // the pixels the change can touch
    DifferenceArea reach;         // the tap target around the region
    std::optional<float> amount;  // how far a move, turn or recolour goes (see LevelDifference)
};

// How many of a level's differences are changed details: none on the first levels, two from the
// middle of the game on, where a detail is what a player looks for.
int detailsWanted(float difficulty);

// `count` changes for a level of difficulty 0 (the first level: big, bold changes) to 1 (the last:
// small, subtle ones), or fewer when the picture offers no room for more: the `chosen` ones and new
// ones beside them. `bounds` holds each prop's bounds (see propBounds); a prop given none is left
// as it is. With `recolourable`, only the kinds of object it names are recoloured.
std::vector<Change> chooseChanges(const Theme& theme, const std::vector<Prop>& props,
                                  const std::vector<Bounds>& bounds, float difficulty, int count,
                                  Random& random, std::vector<Change> chosen = {},
                                  const std::vector<PropType>* recolourable = nullptr);

// The props of the top or the bottom picture.
std::vector<Prop> applyChanges(const std::vector<Prop>& props, const std::vector<Change>& changes, bool top);

}  // namespace sd::assets
