/*
 * Keeps the root list and each root's pointer to its scene in step; takeRoot hands ownership back,
 * or null when the object is no root here.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace sd {

void Scene::addRoot(std::shared_ptr<SceneObject> object) {
    object->scene_ = this;
    roots_.push_back(std::move(object));
}

std::shared_ptr<SceneObject> Scene::takeRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::shared_ptr<SceneObject> taken = *it;
    roots_.erase(it);
    taken->scene_ = nullptr;
    return taken;
}

}  // namespace sd
