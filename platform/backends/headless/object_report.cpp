/*
 * Builds the JSON that the print and inspect commands write. describeObject gathers an object's
 * own state and then adds keys for those listed components it has, so a missing key means a
 * missing component; describeFields lets the component write its own fields through a
 * JsonFieldWriter. Both sort the keys last, once everything has been added.
 */
#include "platform/backends/headless/object_report.h"

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/json_fields.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"

namespace sd {

namespace {
JsonValue vec(Vec3 v) { return JsonValue::array({v.x, v.y, v.z}); }
JsonValue vec(Vec2 v) { return JsonValue::array({v.x, v.y}); }
}  // namespace

JsonValue describeObject(const SceneObject& object) {
    JsonValue j;
    j["name"] = object.name();
    j["active"] = object.activeSelf();
    j["activeInHierarchy"] = object.activeInHierarchy();
    j["position"] = vec(object.localPosition());
    j["scale"] = vec(object.localScale());
    if (auto* text = object.get<Text>()) j["text"] = text->text;
    if (auto* image = object.get<Image>()) {
        // An empty value says there is an image without a sprite, which differs from having no
        // image at all.
        j["sprite"] = image->sprite ? JsonValue(image->sprite->path) : JsonValue();
        j["color"] = JsonValue::array({image->color.r, image->color.g, image->color.b, image->color.a});
        j["fill"] = image->fillAmount;
        j["raycastTarget"] = image->raycastTarget;
    }
    if (auto* button = object.get<Button>()) j["interactable"] = button->interactable;
    if (auto* animator = object.get<Animator>()) {
        j["animatorEnabled"] = animator->enabled();
        const std::vector<std::string>& fired = animator->triggersFired();
        j["triggers"] = JsonValue::array(std::vector<JsonValue>(fired.begin(), fired.end()));
    }
    if (auto* particles = object.get<ParticleSystem>()) {
        j["particlesPlaying"] = particles->isPlaying();
        j["particlesShown"] = particles->particleCount();
    }
    if (auto* rect = object.rect()) {
        j["anchorMin"] = vec(rect->anchorMin);
        j["anchorMax"] = vec(rect->anchorMax);
        j["size"] = vec(rect->size());
        Rect r = rect->screenRect();
        // The rectangle counts from the bottom, the report from the top like the script's
        // coordinates, so its numbers can go straight into a tap. On a screen 1920 high, a
        // rectangle at y 1700 and 120 high has its top at 100.
        float top = static_cast<float>(object.world().screen().height) - (r.y + r.height);
        j["screenRect"] = JsonValue::array({r.x, top, r.width, r.height});
    }
    j["children"] = object.childCount();
    j.sortKeys();
    return j;
}

JsonValue describeFields(Component& component) {
    JsonFieldWriter writer;
    component.fields(writer);
    component.runtimeFields(writer);
    writer.result.sortKeys();
    return writer.result;
}

}  // namespace sd
