// The pause pop-up of the play screens: while it is open the countdown stands still. From it the
// player goes back to the menu, restarts the level, or closes it and plays on.
#pragma once

#include "platform/scene/behaviour.h"

namespace sd {

class PauseScreen : public ComponentOf<PauseScreen, Behaviour> {
public:
    static constexpr const char* kTypeName = "PauseScreen";
    static constexpr const char* kDisableObject = "DisableObject";

    const OperationTable& operations() const override;

    void StartEnableTouch();
    void MainMenu();
    void RestartLevel();
    void NextLevel();
    void ClosePopUp();
    void DisableObject();
};

}  // namespace sd
