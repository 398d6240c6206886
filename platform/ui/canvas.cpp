/*
 * Turns the screen's size in pixels into the scale and size of a canvas. The scaler's `scaleFor`
 * gives pixels per canvas unit; `size` divides the screen by that, and `worldScale` carries it on
 * into world units when a camera renders the canvas. Nothing is cached: each call reads the
 * world's current screen, so a resize shows at the next call.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace sd {

void CanvasScaler::fields(FieldVisitor& v) {
    v.visitEnumOf("uiScaleMode", uiScaleMode, {"constantPixelSize", "scaleWithScreenSize"});
    v.visit("referenceResolution", referenceResolution);
    v.visitEnumOf("screenMatchMode", screenMatchMode, {"matchWidthOrHeight", "expand", "shrink"});
    v.visit("matchWidthOrHeight", matchWidthOrHeight);
    v.visit("scaleFactor", scaleFactor);
}

float CanvasScaler::scaleFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // A side of zero would put a zero or an infinity into the ratios and their logarithms, so the
    // scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    float byWidth = screenWidth / referenceResolution.x;
    float byHeight = screenHeight / referenceResolution.y;
    // With a reference of 1080 x 1920 on a 1080 x 2400 screen the ratios are 1 and 1.25: expand
    // takes 1, shrink takes 1.25, and a match of 0.5 gives about 1.118, their geometric mean.
    switch (screenMatchMode) {
        case MatchMode::Expand:
            return std::min(byWidth, byHeight);
        case MatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case MatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps a match of 0.5 fair between growing one side and shrinking the other.
    float t = clamp01(matchWidthOrHeight);
    return std::pow(2.0f, std::log2(byWidth) * (1 - t) + std::log2(byHeight) * t);
}

void Canvas::fields(FieldVisitor& v) {
    v.visitEnumOf("renderMode", renderMode, {"screenSpaceOverlay", "screenSpaceCamera"});
    v.visit("worldCamera", worldCamera);
    v.visit("sortingOrder", sortingOrder);
}

float Canvas::scaleFactor() const {
    const Screen& screen = world().screen();
    const CanvasScaler* scaler = object().get<CanvasScaler>();
    if (!scaler) return 1.0f;
    return scaler->scaleFor(static_cast<float>(screen.width) * scaler->contentShare.x,
                            static_cast<float>(screen.height) * scaler->contentShare.y);
}

Vec2 Canvas::size() const {
    const Screen& screen = world().screen();
    float s = scaleFactor();
    // A constant scale factor of zero or less gives an empty canvas instead of a division by zero.
    if (s <= 0) return {};
    return {static_cast<float>(screen.width) / s, static_cast<float>(screen.height) / s};
}

float Canvas::worldScale() const {
    float s = scaleFactor();
    if (renderMode == RenderMode::ScreenSpaceOverlay) return s;
    const SceneObject* cameraObject = worldCamera.get();
    const Camera* camera = cameraObject ? cameraObject->get<Camera>() : nullptr;
    // Without a camera the view is taken as 10 units high, the same as a camera with its default
    // size of 5.
    float viewHeight = camera ? 2 * camera->orthographicSize : 10.0f;
    int screenHeight = world().screen().height;
    return screenHeight > 0 ? s * viewHeight / static_cast<float>(screenHeight) : 0.0f;
}

}  // namespace sd
