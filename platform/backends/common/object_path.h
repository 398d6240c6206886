// Paths the runner uses to name objects: "A/B/C" is the first object named A anywhere in the loaded
// scenes (depth first, in scene order, inactive ones included), then its child B, then C; "#K" is
// the K-th child (from 0); "A//B" is the first descendant of A named B at any depth.
#pragma once

#include <string_view>

namespace sd {

class SceneObject;
class World;

SceneObject* findByPath(const World& world, std::string_view path);

}  // namespace sd
