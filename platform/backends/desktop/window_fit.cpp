/*
 * Finds the size for a window of a wanted shape that leaves a margin on the display.
 */
#include "platform/backends/desktop/window_fit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sd {

WindowSize fitWindow(WindowSize shape, WindowSize display) {
    WindowSize bounds{display.width * 95 / 100, display.height * 85 / 100};
    if (shape.width <= bounds.width && shape.height <= bounds.height) return shape;
    // Whole steps of the reduced ratio keep the shape exact: 1080 x 1920 is 9:16, and a 1920 x
    // 1080 display allows 1824 x 918, so 57 steps give 513 x 912.
    int unit = std::gcd(shape.width, shape.height);
    WindowSize step{shape.width / unit, shape.height / unit};
    int steps = std::min(bounds.width / step.width, bounds.height / step.height);
    if (steps >= 1) return {step.width * steps, step.height * steps};
    // Not even one step fits, so the ratio is kept just to the nearest pixel.
    double scale = std::min(static_cast<double>(bounds.width) / shape.width,
                            static_cast<double>(bounds.height) / shape.height);
    return {std::max(1, static_cast<int>(std::lround(shape.width * scale))),
            std::max(1, static_cast<int>(std::lround(shape.height * scale)))};
}

}  // namespace sd
