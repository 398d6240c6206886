#include "menus/settings.h"

#include "audio/sound_manager.h"
#include "menus/pop_up.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"

namespace sd {

void Settings::fields(FieldVisitor& v) {
    v.visit("soundNormal", soundNormal);
    v.visit("soundPressed", soundPressed);
    v.visit("musicNormal", musicNormal);
    v.visit("musicPressed", musicPressed);
    v.visit("soundObj", soundObj);
    v.visit("musicObj", musicObj);
    v.visit("relaxedNormal", relaxedNormal);
    v.visit("relaxedPressed", relaxedPressed);
    v.visit("relaxedObj", relaxedObj);
}

const OperationTable& Settings::operations() const {
    static const OperationTable table = OperationTable()
                                            .add("ToggleSound", &Settings::ToggleSound)
                                            .add("ToggleMusic", &Settings::ToggleMusic)
                                            .add("ToggleRelaxed", &Settings::ToggleRelaxed)
                                            .add("Menu", &Settings::Menu)
                                            .add("CloseSettings", &Settings::CloseSettings)
                                            .add("StartEnableTouch", &Settings::StartEnableTouch)
                                            .add(kDisableObject, &Settings::DisableObject);
    return table;
}

void Settings::start() {
    CheckSoundState();
    CheckMusicState();
    CheckRelaxedState();
}

void Settings::CheckSoundState() {
    if (SoundManager* sound = SoundManager::Instance)
        showToggle(soundObj, soundNormal, soundPressed, "soundNormal/soundPressed", sound->IsSoundOn());
}

void Settings::CheckMusicState() {
    if (SoundManager* sound = SoundManager::Instance)
        showToggle(musicObj, musicNormal, musicPressed, "musicNormal/musicPressed", sound->IsMusicOn());
}

void Settings::CheckRelaxedState() {
    if (GameController* controller = GameController::Instance)
        showToggle(relaxedObj, relaxedNormal, relaxedPressed, "relaxedNormal/relaxedPressed",
                   controller->IsRelaxed());
}

void Settings::showToggle(const ObjectRef& toggle, const std::vector<SpriteRef>& normal,
                          const std::vector<SpriteRef>& pressed, const char* arrays, bool on) {
    std::size_t i = on ? 0 : 1;
    auto* image = toggle ? toggle->get<Image>() : nullptr;
    auto* button = toggle ? toggle->get<Button>() : nullptr;
    if (!image || !button || normal.size() <= i || pressed.size() <= i) {
        world().log().error("Settings on " + object().name() +
                            ": a toggle needs an Image, a Button and two pictures in " + arrays);
        return;
    }
    image->sprite = normal[i];
    button->spriteState = SpriteState{};
    button->spriteState.pressedSprite = pressed[i];
}

// The click comes before the flip: it is heard when sound goes off, not when it comes on.
void Settings::ToggleSound() {
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    sound->PlayClickSound();
    sound->IsSoundOn(!sound->IsSoundOn());
    CheckSoundState();
}

void Settings::ToggleMusic() {
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    sound->PlayClickSound();
    sound->IsMusicOn(!sound->IsMusicOn());
    CheckMusicState();
}

// Takes effect from the next level set up: a level already played keeps the way it began.
void Settings::ToggleRelaxed() {
    GameController* controller = GameController::Instance;
    if (!controller) return;
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    controller->IsRelaxed(!controller->IsRelaxed());
    CheckRelaxedState();
}

void Settings::Menu() {
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    CloseSettings();
}

// The backdrop goes on taking touches while the panel shrinks: the pop-up still stands over the
// menu until it is hidden.
void Settings::CloseSettings() {
    popup::shrink(object());
    invoke(kDisableObject, popup::kCloseSeconds);
}

// The pop-up has just opened (its backdrop already takes touches): a close still on its way
// would hide it again, so it is withdrawn.
void Settings::StartEnableTouch() { cancelInvoke(); }

void Settings::DisableObject() { object().setActive(false); }

}  // namespace sd
