// Where one level's differences sit: entry k is the local position of difference area k inside
// each of the two pictures, and the size of its tap target, which covers that difference's changed
// pixels. The level table (levels.json) supplies them.
#pragma once

#include <vector>

#include "platform/scene/fields.h"
#include "platform/base/math.h"

namespace sd {

struct MarkPositions {
    std::vector<Vec2> Positions;
    std::vector<Vec2> Sizes;  // none: the areas keep the size the scene gave them

    void fields(FieldVisitor& v) {
        v.visit("positions", Positions);
        v.visit("sizes", Sizes);
    }
};

}  // namespace sd
