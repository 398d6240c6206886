// Where one level's differences sit: entry k is the local position of difference area k inside
// each of the two pictures. The level table (levels.json) supplies them.
#pragma once

#include <vector>

#include "platform/fields.h"
#include "platform/math.h"

namespace sd {

struct MarkPositions {
    std::vector<Vec2> Positions;

    void fields(FieldVisitor& v) { v.visit("positions", Positions); }
};

}  // namespace sd
