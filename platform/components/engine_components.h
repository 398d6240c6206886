// The engine's own components, registered by the names scene files give them. This is the one piece
// that knows every component of the engine, so it sits above the UI, the animators and the scene's
// audio players; the app and the simulated advertising's card worlds start their registries with it.
#pragma once

#include "platform/scene/component_registry.h"

namespace sd {

// Registers RectTransform, Canvas, CanvasScaler, Camera, Image, Text, Button, Animator,
// ParticleSystem and AudioSource.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace sd
