#include "platform/base/math.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sd {

Vec2 Vec2::normalized() const {
    float len = length();
    return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
}

std::string formatFloat(float v) {
    char buf[48];
    // Whole numbers as whole numbers ("1080", not "1.08e+03"), as a player or a log reader expects.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9f) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
        return buf;
    }
    // The shortest text that reads back to the same float, in plain decimals where that is readable.
    bool plain = std::fabs(v) >= 1e-4f && std::fabs(v) < 1e9f;
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, plain ? "%.*f" : "%.*g", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

std::string toString(Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buf;
}

std::string toString(Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

}  // namespace sd
