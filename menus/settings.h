// The settings pop-up of the level-select screen: three toggles - sound effects and music, whose
// pictures follow the sound manager's settings, and the relaxed way to play, the game
// controller's - and the shrinking close.
#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object_ref.h"

namespace sd {

class Settings : public ComponentOf<Settings, Behaviour> {
public:
    static constexpr const char* kTypeName = "Settings";
    static constexpr const char* kDisableObject = "DisableObject";

    // Index 0 while the setting is on, 1 while it is off.
    std::vector<SpriteRef> soundNormal;
    std::vector<SpriteRef> soundPressed;
    std::vector<SpriteRef> musicNormal;
    std::vector<SpriteRef> musicPressed;
    std::vector<SpriteRef> relaxedNormal;
    std::vector<SpriteRef> relaxedPressed;
    ObjectRef soundObj;    // the sound toggle: an Image and a Button
    ObjectRef musicObj;    // the music toggle
    ObjectRef relaxedObj;  // the relaxed toggle

    void fields(FieldVisitor& v) override;
    const OperationTable& operations() const override;
    void start() override;

    void ToggleSound();
    void ToggleMusic();
    void ToggleRelaxed();
    void Menu();
    void CloseSettings();
    void StartEnableTouch();
    void DisableObject();

private:
    void CheckSoundState();
    void CheckMusicState();
    void CheckRelaxedState();
    void showToggle(const ObjectRef& toggle, const std::vector<SpriteRef>& normal,
                    const std::vector<SpriteRef>& pressed, const char* arrays, bool on);
};

}  // namespace sd
