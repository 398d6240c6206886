// The runner's one-line JSON reports of an object (`print`) and of a behaviour's fields (`inspect`).
#pragma once

#include <nlohmann/json.hpp>

namespace sd {

class Component;
class SceneObject;

nlohmann::json describeObject(const SceneObject& object);
nlohmann::json describeFields(Component& component);

}  // namespace sd
