// The splash screen: its progress image fills over two and a half seconds, and half a second after
// it is full the level-select scene takes over. Where the content streams in (the browser), the
// image shows the time or the content arrived, whichever is behind, and the level select waits for
// its content; on a platform whose content is all there, the timing is the same.
#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/object_ref.h"

namespace sd {

class Splash : public ComponentOf<Splash, Behaviour> {
public:
    static constexpr const char* kTypeName = "Splash";
    static constexpr const char* kMainMenu = "MainMenu";  // the delayed call that leaves the splash
    static constexpr float kMenuDelay = 3.0f;
    static constexpr float kFillSeconds = 2.5f;
    static constexpr float kMenuContentCheck = 0.1f;  // how often a menu still on its way is looked for

    ObjectRef fillImage;  // an object with a filled Image

    void fields(FieldVisitor& v) override;
    const OperationTable& operations() const override;
    void start() override;

    Routine FillOverTime(float sec);
    void MainMenu();
};

}  // namespace sd
