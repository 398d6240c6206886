/*
 * Asks the world for one behaviour after another and hands the key to the first one found.
 */
#include "platform/backends/common/escape_key.h"

#include "platform/scene/world.h"

namespace sd {

namespace {

bool levelOver(const World& world) {
    return world.findActiveByName("LevelCompletedPanel") || world.findActiveByName("LevelFailedPanel");
}

}  // namespace

bool pressEscape(World& world) {
    // With Settings and PauseScreen both found, only Settings is called, and its answer stands
    // even when false.
    if (Behaviour* settings = world.findBehaviour("Settings")) return settings->call("Menu");
    if (Behaviour* pause = world.findBehaviour("PauseScreen")) return pause->call("ClosePopUp");
    if (levelOver(world)) return false;
    if (Behaviour* play = world.findBehaviour("GamePlay")) return play->call("ShowPauseMenu");
    return false;
}

}  // namespace sd
