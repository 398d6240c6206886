// A rectangle that clips its object's children: they are drawn, and found by the UI hit test, only
// within the object's own screen rectangle. The object's own drawables are not clipped.
#pragma once

#include "platform/scene/component.h"

namespace sd {

class RectMask2D : public ComponentOf<RectMask2D> {
public:
    static constexpr const char* kTypeName = "RectMask2D";
};

}  // namespace sd
