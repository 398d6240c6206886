// Component classes by type name, so scene files can name them. The engine registers its own
// components (platform/components/engine_components.h); the game registers its behaviours at start-up.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace sd {

class ComponentRegistry {
public:
    template <class T>
    void add() {
        factories_[T::kTypeName] = [] { return std::make_unique<T>(); };
    }
    std::unique_ptr<Component> create(const std::string& typeName) const;
    bool knows(const std::string& typeName) const { return factories_.count(typeName) > 0; }

private:
    std::map<std::string, std::function<std::unique_ptr<Component>()>> factories_;
};

}  // namespace sd
