/*
 * Turns one press of Escape into a call by name on the scene behaviour that should answer it. The
 * first match decides, so the order of the checks is the rule: settings, pause screen, finished
 * level, then play.
 */
#include "platform/backends/desktop/escape_key.h"

#include <string_view>

#include "platform/world.h"

namespace sd {

namespace {

Behaviour* activeBehaviour(const World& world, std::string_view typeName) {
    Behaviour* found = nullptr;
    world.forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return false;
        for (auto& c : o.components())
            if (c->typeName() == typeName && c->enabled() && !c->removed())
                found = dynamic_cast<Behaviour*>(c.get());
        return found != nullptr;
    });
    return found;
}

bool levelOver(const World& world) {
    return world.findActiveByName("LevelCompletedPanel") || world.findActiveByName("LevelFailedPanel");
}

}  // namespace

bool pressEscape(World& world) {
    if (Behaviour* settings = activeBehaviour(world, "Settings")) return settings->call("Menu");
    if (Behaviour* pause = activeBehaviour(world, "PauseScreen")) return pause->call("ClosePopUp");
    // Checked before GamePlay, so that Escape does not open the pause menu over a finished level's
    // panel.
    if (levelOver(world)) return false;
    if (Behaviour* play = activeBehaviour(world, "GamePlay")) return play->call("ShowPauseMenu");
    return false;
}

}  // namespace sd
