// The UI of a world's canvases, as the world's frame runs it: the pointer dispatcher hands the
// press and release to the buttons, and the painter draws the canvases. Whoever makes a world gives
// it one (World::setUi).
#pragma once

#include "platform/scene/world_ui.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/ui_painter.h"

namespace sd {

class CanvasUi final : public WorldUi {
public:
    explicit CanvasUi(World& world) : world_(world), pointer_(world) {}
    void dispatch(const PointerState& pointer) override { pointer_.dispatch(pointer); }
    void cancelPress() override { pointer_.cancel(); }
    void paint(DrawList& list) override { paintWorld(world_, list); }

private:
    World& world_;
    PointerDispatcher pointer_;
};

}  // namespace sd
