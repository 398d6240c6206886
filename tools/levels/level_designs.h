// The thirty level designs: each level's theme, the layout and the light it shows it in, and the
// kinds of object its picture holds, so that every level is a scene of its own.
#pragma once

#include "levels/themes/theme.h"

#include <optional>
#include <vector>

namespace sd::assets {

struct LevelDesign {
    const char* theme;
    Layout layout;
    Variant variant;
    std::vector<PropType> kinds;
};

// The designs in level order: entry 0 is level 1.
const std::vector<LevelDesign>& levelDesigns();

// The design's theme set out in its layout and variant, holding only the design's kinds. A kind the
// theme has no place for is named in `missing`; nothing when no theme has the design's name.
std::optional<Theme> designedTheme(const LevelDesign& design, std::vector<PropType>& missing);

// Every level's theme as its design sets it out, in level order.
std::vector<Theme> levelThemes();

}  // namespace sd::assets
