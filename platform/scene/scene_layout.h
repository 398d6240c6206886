// A scene laid out anew for another screen while it runs: a phone turned or a window resized in the
// middle of a level. Rather than a reload, which would lose what the player has done, the objects on
// view keep everything of their own (what was found, the clock, open pop-ups, copies made since the
// load) and take only what the new layout changes. Two fresh builds of the scene files tell what
// that is - the one the scene was loaded as, and the one that suits the new screen: every placement
// (position, scale, the active flag) and every plain component value (a rectangle's anchors and size, a scaler's
// reference size, a text's size) that differs between them is set on the matching live object.
// Whatever both builds agree on stays as the game has made it.
#pragma once

#include <memory>
#include <vector>

namespace sd {

class SceneObject;

// Objects are matched by name, and among siblings of one name by their order: copies the game adds
// come after what the scene file made, so they never take a built object's place.
void applyLayoutChange(const std::vector<std::shared_ptr<SceneObject>>& live,
                       const std::vector<std::shared_ptr<SceneObject>>& before,
                       const std::vector<std::shared_ptr<SceneObject>>& after);

}  // namespace sd
