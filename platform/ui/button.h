// Buttons: a press and a release on the same interactable button is a click. A click runs the
// bindings from the scene file (an operation of a behaviour, by name, optionally with an int) and
// then the handlers added at run time. While held, the button shows its pressed look: the pressed
// sprite (sprite swap) or a darker tint. A button clicked by its owner is left alone by the pointer:
// the behaviour that owns it tells its taps from other gestures and clicks it itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace sd {

struct SpriteState {
    SpriteRef highlightedSprite;
    SpriteRef pressedSprite;
    SpriteRef disabledSprite;
    void fields(FieldVisitor& v) {
        v.visit("highlightedSprite", highlightedSprite);
        v.visit("pressedSprite", pressedSprite);
        v.visit("disabledSprite", disabledSprite);
    }
};

struct ButtonBinding {
    ObjectRef target;
    std::string component;
    std::string operation;
    int argument = 0;
    void fields(FieldVisitor& v) {
        v.visit("target", target);
        v.visit("component", component);
        v.visit("operation", operation);
        v.visit("argument", argument);
    }
};

class Button : public ComponentOf<Button> {
public:
    static constexpr const char* kTypeName = "Button";
    enum class Transition { None, ColorTint, SpriteSwap };

    bool interactable = true;
    bool clickedByOwner = false;
    Transition transition = Transition::ColorTint;
    SpriteState spriteState;
    std::vector<ButtonBinding> onClick;

    Button() = default;
    // Run-time handlers are not part of a template: a copy starts without them.
    Button(const Button& other)
        : ComponentOf(other), interactable(other.interactable), clickedByOwner(other.clickedByOwner),
          transition(other.transition), spriteState(other.spriteState), onClick(other.onClick) {}

    void fields(FieldVisitor& v) override;
    void addListener(std::function<void()> handler) { listeners_.push_back(std::move(handler)); }
    std::size_t listenerCount() const { return listeners_.size(); }
    void click();
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }

private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

}  // namespace sd
