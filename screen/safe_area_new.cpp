/*
 * Reads the screen's safe area each frame and, when it differs from the last one applied, turns it
 * into the panel's anchors and the parent canvas's content share. awake() finds the panel before
 * the first refresh, which the later steps rely on. In the editor, a chosen phone's normalised
 * area, scaled to the current screen, takes the place of the real one.
 */
#include "screen/safe_area_new.h"

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"

namespace sd {

SafeAreaNew::SimDevice SafeAreaNew::Sim = SafeAreaNew::SimDevice::None;

void SafeAreaNew::fields(FieldVisitor& v) {
    v.visit("ConformX", ConformX);
    v.visit("ConformY", ConformY);
}

namespace {
// Lets a Rect be visited as a record of four named fields.
struct RectFields {
    Rect r;
    void fields(FieldVisitor& v) {
        v.visit("x", r.x);
        v.visit("y", r.y);
        v.visit("width", r.width);
        v.visit("height", r.height);
    }
};

std::vector<RectFields> asRecords(const std::array<Rect, 2>& rects) { return {{rects[0]}, {rects[1]}}; }
}  // namespace

void SafeAreaNew::runtimeFields(FieldVisitor& v) {
    v.visitEnumOf("Sim", Sim, {"None", "iPhoneX", "iPhoneXsMax"});
    // The visitor gets copies, so nothing it writes reaches the constant tables; LastSafeArea is
    // copied below for the same reason.
    std::vector<RectFields> iPhoneX = asRecords(NSA_iPhoneX), iPhoneXsMax = asRecords(NSA_iPhoneXsMax);
    v.visit("NSA_iPhoneX", iPhoneX);
    v.visit("NSA_iPhoneXsMax", iPhoneXsMax);
    v.visitObjectOf("Panel", Panel);
    RectFields last{LastSafeArea};
    v.visitRecord("LastSafeArea", [&](FieldVisitor& record) { last.fields(record); });
}

void SafeAreaNew::awake() {
    Panel = object().rect();
    // Applying an area dereferences Panel, so an object without a rectangle is removed before any
    // refresh from here.
    if (!Panel) {
        world().log().error("Cannot apply safe area - no RectTransform found on " + object().name());
        world().remove(&object());
        return;
    }
    Refresh();
}

void SafeAreaNew::update() { Refresh(); }

void SafeAreaNew::Refresh() {
    Rect r = GetSafeArea();
    // LastSafeArea starts as all zeros, so the first area with a size is applied at once; after
    // that, unchanged frames cost one comparison.
    if (!(r == LastSafeArea)) ApplySafeArea(r);
}

Rect SafeAreaNew::GetSafeArea() const {
    const Screen& screen = world().screen();
    Rect r = screen.safeArea;
    if (screen.editor && Sim != SimDevice::None) {
        float W = static_cast<float>(screen.width);
        float H = static_cast<float>(screen.height);
        const std::array<Rect, 2>& device = Sim == SimDevice::iPhoneXsMax ? NSA_iPhoneXsMax : NSA_iPhoneX;
        // A square screen counts as landscape.
        const Rect& n = device[H > W ? 0 : 1];
        // On a 1125 by 2436 screen the iPhoneX portrait entry gives x 0, y 102, width 1125 and
        // height 2202.
        r = {W * n.x, H * n.y, W * n.width, H * n.height};
    }
    return r;
}

void SafeAreaNew::ApplySafeArea(Rect r) {
    // Kept as read, before the axes below are widened. Storing the widened area would make it
    // differ from the next reading wherever an axis is not conformed to, and the panel would be
    // refitted every frame.
    LastSafeArea = r;
    const Screen& screen = world().screen();
    float W = static_cast<float>(screen.width);
    float H = static_cast<float>(screen.height);
    // An axis that is not conformed to spans the whole screen, so its anchors become 0 and 1.
    if (!ConformX) {
        r.x = 0;
        r.width = W;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = H;
    }
    // A screen without a size (a minimised window) has no fractions to give; the panel keeps its anchors.
    if (screen.width <= 0 || screen.height <= 0) {
        world().log().info("Safe area not applied to " + object().name() + ": the screen has no size (w=" +
                           std::to_string(screen.width) + ", h=" + std::to_string(screen.height) + ")");
        return;
    }
    // Anchors are fractions of the screen: y 102 and height 2202 on a height of 2436 give about
    // 0.042 and 0.946, and a content share of about 0.904 below.
    Panel->setAnchorMin({r.x / W, r.y / H});
    Panel->setAnchorMax({(r.x + r.width) / W, (r.y + r.height) / H});
    // The canvas fits its layout into the panel rather than into the whole screen, so that what the
    // panel holds, laid out for the screen's shape, stays whole inside the safe area.
    SceneObject* canvas = object().parent();
    // Only the direct parent is asked for a scaler; without one, the anchors alone carry the fit.
    if (auto* scaler = canvas ? canvas->get<CanvasScaler>() : nullptr)
        scaler->contentShare = {r.width / W, r.height / H};
    world().log().info("New safe area applied to " + object().name() + ": x=" + formatFloat(r.x) +
                       ", y=" + formatFloat(r.y) + ", w=" + formatFloat(r.width) +
                       ", h=" + formatFloat(r.height) + " on full extents w=" + std::to_string(screen.width) +
                       ", h=" + std::to_string(screen.height));
}

}  // namespace sd
