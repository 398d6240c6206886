#include "platform/ads/card_pointer_guard.h"

namespace sd {

namespace {
PointerState untouched(const PointerState& pointer) { return {false, false, false, pointer.position}; }
}  // namespace

PointerState CardPointerGuard::forGame(const PointerState& pointer, bool cardUp) {
    if (cardUp) {
        justClosed_ = true;
        pressTaken_ = true;
        return untouched(pointer);
    }
    if (justClosed_) {
        // The frame after the close still belongs to the card: a tap there is the end of the one
        // that closed it, as a slow frame or a bouncing finger delivers it.
        justClosed_ = false;
        pressTaken_ = pointer.held;
        return untouched(pointer);
    }
    if (!pressTaken_) return pointer;
    if (!pointer.wentDown) {
        pressTaken_ = pointer.held;
        return untouched(pointer);
    }
    // The card's press was released and a new one began within this frame: the new one is the
    // game's, the release is not.
    pressTaken_ = false;
    PointerState fresh = pointer;
    if (fresh.held) fresh.wentUp = false;
    return fresh;
}

}  // namespace sd
