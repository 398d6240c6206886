/*
 * Builds a component from its registered type name; an unknown name gives null.
 */
#include "platform/scene/component_registry.h"

namespace sd {

std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace sd
