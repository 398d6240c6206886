#include "menus/pause_screen.h"

#include "audio/sound_manager.h"
#include "gameplay/game_play.h"
#include "menus/main_menu.h"
#include "menus/pop_up.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace sd {

const OperationTable& PauseScreen::operations() const {
    static const OperationTable table = OperationTable()
                                            .add("StartEnableTouch", &PauseScreen::StartEnableTouch)
                                            .add("MainMenu", &PauseScreen::MainMenu)
                                            .add("RestartLevel", &PauseScreen::RestartLevel)
                                            .add("NextLevel", &PauseScreen::NextLevel)
                                            .add("ClosePopUp", &PauseScreen::ClosePopUp)
                                            .add(kDisableObject, &PauseScreen::DisableObject);
    return table;
}

// The pop-up has just opened, its backdrop already taking touches. The countdown advances only
// through the play screen's delayed calls, so stopping them holds it; a close still on its way
// (the player paused again straight after Resume) is withdrawn, so the pop-up stays and the
// countdown stays stopped.
void PauseScreen::StartEnableTouch() {
    if (auto* play = world().findObjectOfType<GamePlay>()) play->StopTimer();
    cancelInvoke();
}

void PauseScreen::MainMenu() {
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    cancelInvoke();
    world().loadScene("MainMenu");
}

// The same level starts over with a fresh countdown, in the play scene that suits the screen now.
void PauseScreen::RestartLevel() {
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    cancelInvoke();
    world().loadScene(sd::MainMenu::replaySceneFor(world().activeSceneName(), world().screen()));
}

void PauseScreen::NextLevel() { ClosePopUp(); }

void PauseScreen::ClosePopUp() {
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    popup::shrink(object());
    invoke(kDisableObject, popup::kCloseSeconds);
}

// A second close press is withdrawn here: the pop-up hides and the countdown resumes once.
void PauseScreen::DisableObject() {
    cancelInvoke();
    if (auto* play = world().findObjectOfType<GamePlay>()) play->ResumeTimer();
    object().setActive(false);
}

}  // namespace sd
