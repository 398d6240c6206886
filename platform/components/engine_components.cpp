/*
 * Fills a caller's registry with the engine's component types, one add call for each, so a new
 * engine component needs its include and its line here. Nothing is kept between calls: every
 * registry has to be passed in itself.
 */
#include "platform/components/engine_components.h"

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sd {

void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<RectTransform>();
    registry.add<Canvas>();
    registry.add<CanvasScaler>();
    registry.add<Camera>();
    registry.add<Image>();
    registry.add<Text>();
    registry.add<Button>();
    registry.add<RectMask2D>();
    registry.add<Animator>();
    registry.add<ParticleSystem>();
    registry.add<AudioSource>();
}

}  // namespace sd
