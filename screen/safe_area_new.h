// Keeps a full-screen UI panel inside the screen's safe area - the part free of notches and camera
// cut-outs - by turning that area into the panel's anchors, and refits it whenever the area changes
// (after a rotation). In the editor it can stand in the safe areas of two notched phones.
#pragma once

#include <array>

#include "platform/scene/behaviour.h"
#include "platform/base/math.h"

namespace sd {

class RectTransform;

class SafeAreaNew : public ComponentOf<SafeAreaNew, Behaviour> {
public:
    static constexpr const char* kTypeName = "SafeAreaNew";
    enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2 };

    // The phone whose safe area the editor stands in; the desktop backend sets it from --sim.
    static SimDevice Sim;

    // Normalised safe areas, [0] portrait and [1] landscape: x and width in screen widths, y and
    // height in screen heights.
    static constexpr std::array<Rect, 2> NSA_iPhoneX = {
        Rect{0, 102.0f / 2436.0f, 1, 2202.0f / 2436.0f},
        Rect{132.0f / 2436.0f, 63.0f / 1125.0f, 2172.0f / 2436.0f, 1062.0f / 1125.0f}};
    static constexpr std::array<Rect, 2> NSA_iPhoneXsMax = {
        Rect{0, 102.0f / 2688.0f, 1, 2454.0f / 2688.0f},
        Rect{132.0f / 2688.0f, 63.0f / 1242.0f, 2424.0f / 2688.0f, 1179.0f / 1242.0f}};

    RectTransform* Panel = nullptr;
    Rect LastSafeArea{0, 0, 0, 0};  // the area last applied, as read, before ConformX/ConformY
    bool ConformX = true;
    bool ConformY = true;

    void fields(FieldVisitor& v) override;
    void runtimeFields(FieldVisitor& v) override;
    void awake() override;
    void update() override;

private:
    void Refresh();
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect r);
};

}  // namespace sd
