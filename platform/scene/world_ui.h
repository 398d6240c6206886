// What a world's frame runs of the UI that lies above it (ui/): the frame's press and release handed
// to the buttons, a press let go of when something else takes the pointer, and the loaded scenes
// painted into the frame's draw list.
#pragma once

#include "platform/draw/draw_list.h"
#include "platform/services/pointer_state.h"

namespace sd {

class WorldUi {
public:
    virtual ~WorldUi() = default;
    virtual void dispatch(const PointerState& pointer) = 0;
    // Lets go of the button held down, if any, without a click.
    virtual void cancelPress() = 0;
    // Adds the frame's drawing to what the list holds.
    virtual void paint(DrawList& list) = 0;
};

}  // namespace sd
