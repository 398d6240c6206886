// The level-failed pop-up's "Show" button: lets the player see the differences they missed. The
// pop-up's panel steps aside and a ring lights on every difference not found, on both pictures;
// the next tap anywhere brings the pop-up back as it was. It looks only: nothing is stored,
// counted or charged, and the only sound is the click.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace sd {

class MissedDifferences : public ComponentOf<MissedDifferences, Behaviour> {
public:
    static constexpr const char* kTypeName = "MissedDifferences";
    static constexpr const char* kRing = "Missed";

    const OperationTable& operations() const override;
    void update() override;

    void ShowMissed();
    bool showing() const { return showing_; }

private:
    void ring(SceneObject* area);
    void BringBack();

    bool showing_ = false;
    Color rootColor_;
    bool rootRaycastTarget_ = true;
    std::vector<ObjectRef> rings_;
};

}  // namespace sd
