/*
 * Maps a typed character to an operation name and calls it on the GamePlay behaviour.
 */
#include "platform/backends/common/zoom_keys.h"

#include "platform/scene/world.h"

namespace sd {

namespace {

const char* zoomOperation(char key) {
    switch (key) {
        case '+':
        case '=':
            return "ZoomIn";
        case '-':
            return "ZoomOut";
        case '0':
            return "ZoomReset";
        default:
            return nullptr;
    }
}

}  // namespace

bool pressZoomKey(World& world, char key) {
    const char* operation = zoomOperation(key);
    if (!operation) return false;
    // Without a GamePlay behaviour nothing is called, yet the key still counts as a zoom key.
    if (Behaviour* play = world.findBehaviour("GamePlay")) play->call(operation);
    return true;
}

}  // namespace sd
