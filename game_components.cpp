#include "game_components.h"

#include "platform/component_registry.h"

namespace sd {

void registerGameComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace sd
