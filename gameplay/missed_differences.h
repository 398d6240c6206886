// The level-failed pop-up's "Show" button: lets the player see the differences they missed. The
// pop-up's panel steps aside and a ring lights on every difference not found, on both pictures; a
// line says that the next tap, anywhere, brings the pop-up back as it was, and the top bar's
// buttons are dimmed, since that is all they would do. It looks only: nothing is stored, counted
// or charged, and the only sound is the click.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/base/math.h"
#include "platform/scene/object_ref.h"

namespace sd {

class GamePlay;

class MissedDifferences : public ComponentOf<MissedDifferences, Behaviour> {
public:
    static constexpr const char* kTypeName = "MissedDifferences";
    static constexpr const char* kRing = "Missed";
    static constexpr const char* kTapToContinue = "TapToContinue";  // the pop-up's line while showing

    const OperationTable& operations() const override;
    void update() override;

    void ShowMissed();
    bool showing() const { return showing_; }
    bool wasShown() const { return wasShown_; }  // once on this board, showing now or not

private:
    void ring(SceneObject* area);
    void dimTopBar(const GamePlay& board);
    void placeInFreeSpace(SceneObject& line, const GamePlay& board);
    void BringBack();

    bool showing_ = false;
    bool wasShown_ = false;
    std::uint64_t shownInFrame_ = 0;  // the press of that frame was the one on "Show"
    Color rootColor_;
    bool rootRaycastTarget_ = true;
    std::vector<ObjectRef> rings_;
    std::vector<ObjectRef> dimmed_;  // top-bar buttons made non-interactable while showing
};

}  // namespace sd
