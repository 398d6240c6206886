/*
 * Resolves a path to one scene object by walking it segment by segment, giving null as soon as a
 * segment is empty or matches nothing. The first segment is searched by name across the world, and
 * step resolves each later one from the object found before it, without going back to try another
 * of the same name.
 */
#include "platform/backends/common/object_path.h"

#include <charconv>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace sd {

namespace {
SceneObject* step(SceneObject* from, std::string_view segment, bool anyDepth) {
    // A lone "#" is looked up as a name, and "#K" means a direct child even after "//".
    if (segment.size() > 1 && segment[0] == '#') {
        int index = -1;
        auto [end, ec] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
        // Digits must fill the segment: "#3x" finds nothing.
        if (ec != std::errc() || end != segment.data() + segment.size()) return nullptr;
        return from->child(index);
    }
    return anyDepth ? from->findDescendant(segment) : from->findChild(segment);
}
}  // namespace

SceneObject* findByPath(const World& world, std::string_view path) {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    if (first.empty()) return nullptr;
    SceneObject* current = world.forEachObject([&](SceneObject& o) { return o.name() == first; });
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    while (current && slash != std::string_view::npos) {
        // For "A//B" rest is "/B" here; dropping that slash leaves "B".
        bool anyDepth = !rest.empty() && rest[0] == '/';
        if (anyDepth) rest.remove_prefix(1);
        slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        if (segment.empty()) return nullptr;
        current = step(current, segment, anyDepth);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return current;
}

}  // namespace sd
