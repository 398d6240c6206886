/*
 * Divides height by width and compares the result with fixed limits; ratios from 1.0 up to 1.2, or
 * between 1.5 and 1.94, match none of the tests.
 */
#include "screen/screen_shape.h"

#include "platform/services/screen.h"

namespace sd::screen_shape {

float ratio(const Screen& screen) {
    return static_cast<float>(screen.height) / static_cast<float>(screen.width);
}

bool isTall(float ratio) { return ratio >= 1.94f; }

bool isSquat(float ratio) { return ratio >= 1.2f && ratio <= 1.5f; }

bool isLandscape(float ratio) { return ratio < 1.0f; }

}  // namespace sd::screen_shape
