// The runner's one-line JSON reports of an object (`print`) and of a behaviour's fields (`inspect`),
// their keys in alphabetical order, so a script's expectation can name them in a known order.
#pragma once

#include "platform/json/json_value.h"

namespace sd {

class Component;
class SceneObject;

JsonValue describeObject(const SceneObject& object);
JsonValue describeFields(Component& component);

}  // namespace sd
