// Canvases: the roots of the UI. A canvas covers the screen; its size in canvas units comes from
// its scaler (a reference resolution matched by width, by height or in between, or expanded so
// the whole reference stays visible). It renders as a screen overlay or through the main camera;
// through a camera, the canvas sits in the world, scaled so the camera's view is 10 world units high.
#pragma once

#include "platform/scene/component.h"
#include "platform/base/math.h"

namespace sd {

class Camera : public ComponentOf<Camera> {
public:
    static constexpr const char* kTypeName = "Camera";
    float orthographicSize = 5;  // half the view's height, in world units
    void fields(FieldVisitor& v) override { v.visit("orthographicSize", orthographicSize); }
};

class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    static constexpr const char* kTypeName = "CanvasScaler";
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    MatchMode screenMatchMode = MatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height
    float scaleFactor = 1;         // for ConstantPixelSize
    // The share of the screen's width and height the canvas's content has to fit in: the whole
    // screen, or what a panel kept clear of notches leaves (set at run time by that panel). The
    // reference resolution is fitted into that part, and the canvas still covers the whole screen.
    Vec2 contentShare{1, 1};

    void fields(FieldVisitor& v) override;
    float scaleFor(float screenWidth, float screenHeight) const;
};

class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr const char* kTypeName = "Canvas";
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    ObjectRef worldCamera;
    int sortingOrder = 0;

    void fields(FieldVisitor& v) override;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in canvas units: the screen divided by the scale factor.
    Vec2 size() const;
    // World units per canvas unit.
    float worldScale() const;
    std::optional<float> rootScale() const override { return worldScale(); }
};

}  // namespace sd
