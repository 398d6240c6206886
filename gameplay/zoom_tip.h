// The tip that teaches the zoom: the first time a player meets the first level, a small label by
// the pictures says "Pinch to zoom" on a touch screen, or "Scroll to zoom" where a mouse's wheel
// zooms (the desktop window). It stays until the player first zooms or first finds a difference,
// and then goes for good: the store keeps under "_zoom_tip_" that it has done its work, saved at
// once. A level that ends before either hides it and remembers nothing. It is a label only, taking
// no touch: a tap on it lands on whatever lies beneath.
#pragma once

#include "platform/scene/behaviour.h"

namespace sd {

class ZoomTip : public ComponentOf<ZoomTip, Behaviour> {
public:
    static constexpr const char* kTypeName = "ZoomTip";
    static constexpr const char* kSeenKey = "_zoom_tip_";
    static constexpr const char* kLabel = "Label";  // the child whose text says it
    static constexpr const char* kPinch = "Pinch to zoom";
    static constexpr const char* kScroll = "Scroll to zoom";

    void start() override;
    void update() override;

private:
    bool wanted() const;
};

}  // namespace sd
