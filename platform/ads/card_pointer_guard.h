// Which of the pointer's presses and releases the game behind an advertisement card may have. A card
// takes every touch from its first frame to the frame after it closes: a tap on the card, its Skip
// or its close button, a press and release in one frame included, reaches nothing behind it. A press
// that began before the card opened or while it was up stays the card's until it is released, and
// the game has its press back only from the next one.
#pragma once

#include "platform/services/pointer_state.h"

namespace sd {

class CardPointerGuard {
public:
    // The pointer the game is to see this frame, given the frame's own and whether a card covered
    // the game at any moment of the frame.
    PointerState forGame(const PointerState& pointer, bool cardUp);

private:
    bool justClosed_ = false;  // a card covered the last frame
    bool pressTaken_ = false;  // the pointer's current press belongs to a card
};

}  // namespace sd
