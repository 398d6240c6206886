/*
 * Runs a button's click: the scene file's bindings go first, in their order, then the handlers
 * added at run time. Nothing here looks at `interactable`, so a caller that cares checks it before
 * calling `click`.
 */
#include "platform/ui/button.h"

#include "platform/scene/behaviour.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace sd {

void Button::fields(FieldVisitor& v) {
    v.visit("interactable", interactable);
    v.visit("clickedByOwner", clickedByOwner);
    v.visitEnumOf("transition", transition, {"none", "colorTint", "spriteSwap"});
    v.visitRecord("spriteState", [this](FieldVisitor& r) { spriteState.fields(r); });
    v.visit("onClick", onClick);
}

namespace {
void runBinding(const ButtonBinding& binding, const std::string& buttonName, Log& log) {
    SceneObject* target = binding.target.get();
    Behaviour* behaviour = target ? target->behaviour(binding.component) : nullptr;
    // A missing target, a missing behaviour and a refused call all end in this one log line, and
    // the next binding still runs.
    if (!behaviour || !behaviour->call(binding.operation, binding.argument))
        log.error("Button '" + buttonName + "' is bound to " + binding.component + "." + binding.operation +
                  ", which does not exist");
}
}  // namespace

void Button::click() {
    // Copies: a handler may change the button (or remove it) while the click runs.
    std::vector<ButtonBinding> bindings = onClick;
    std::vector<std::function<void()>> listeners = listeners_;
    std::string name = object().name();
    // Fetched before the first handler runs, so that nothing below reads the button's own members,
    // which a handler may have destroyed.
    Log& log = world().log();
    for (auto& binding : bindings) runBinding(binding, name, log);
    for (auto& listener : listeners) listener();
}

}  // namespace sd
