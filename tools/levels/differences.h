// Choosing and applying the five differences of a level. A difference changes one object of the
// composed picture (or adds one) in either the top or the bottom picture, and owns the region of
// pixels that the change can touch; regions are kept inside circles that never overlap.
#pragma once

#include "levels/difference_check.h"
#include "levels/theme.h"

#include <vector>

namespace sd::assets {

enum class ChangeKind { Removed, Added, Recolour, Resized, Moved, Mirrored, Detail };

// The name the level table uses for the kind ("removed", "recolour", ...).
const char* changeKindName(ChangeKind kind);

struct Change {
    ChangeKind kind = ChangeKind::Removed;
    int target = -1;  // the changed prop of the composed picture; -1 when a prop is added
    Prop result;      // the prop as the changed picture shows it (unused when one is removed)
    bool inTop = true; // which picture shows the change
    Bounds region;    // the pixels the change can touch
    DifferenceArea reach; // a circle around the region
};

// `count` changes for a level of difficulty 0 (the first level: big, bold changes) to 1 (the last:
// small, subtle ones), or fewer when the picture offers no room for more.
std::vector<Change> chooseChanges(const Theme& theme, const std::vector<Prop>& props, float difficulty, int count,
                                  Random& random);

// The props of the top or the bottom picture.
std::vector<Prop> applyChanges(const std::vector<Prop>& props, const std::vector<Change>& changes, bool top);

} // namespace sd::assets
