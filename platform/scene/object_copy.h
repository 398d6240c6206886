// Deep copies of scene objects (templates): the object, its components and its children, with
// every reference that pointed into the original subtree repointed into the copy. The copy is not
// yet in any scene; the world adopts it. The copy belongs to the source's world.
#pragma once

#include <memory>

namespace sd {

class SceneObject;

std::shared_ptr<SceneObject> copyTree(const SceneObject& source);

}  // namespace sd
