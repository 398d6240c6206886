// The game's behaviours, registered by type name so scene files can attach them.
#pragma once

namespace sd {

class ComponentRegistry;

void registerGameComponents(ComponentRegistry& registry);

}  // namespace sd
