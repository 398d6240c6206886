/*
 * Lays a patch over a copy of its base, pixel by pixel, once both pictures prove whole and equally
 * large. Those checks let one byte offset serve both pictures in the copying loop.
 */
#include "platform/draw/picture_patch.h"

#include <cstddef>

namespace sd {

namespace {
std::string sizeOf(const Canvas8& c) { return std::to_string(c.width) + " x " + std::to_string(c.height); }
// The sign tests come first because a negative side would turn into a huge std::size_t. A 2 x 3
// picture must hold exactly 24 bytes.
bool consistent(const Canvas8& c) {
    return c.width > 0 && c.height > 0 && c.rgba.size() == static_cast<std::size_t>(c.width) * c.height * 4;
}
}  // namespace

std::optional<Canvas8> applyPatch(const Canvas8& base, const Canvas8& patch, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    for (auto [canvas, name] : {std::pair{&base, "base"}, std::pair{&patch, "patch"}})
        if (!consistent(*canvas))
            return fail(std::string("the ") + name + " is not a whole " + sizeOf(*canvas) + " picture");
    if (base.width != patch.width || base.height != patch.height)
        return fail("the patch is " + sizeOf(patch) + ", its base " + sizeOf(base));
    Canvas8 result = base;
    for (std::size_t at = 0; at < patch.rgba.size(); at += 4) {
        std::uint8_t alpha = patch.rgba[at + 3];
        if (alpha == 0) continue;
        if (alpha != 255) {
            // In a patch 4 wide, byte offset 20 is pixel 5, reported as (1, 1).
            std::size_t pixel = at / 4;
            return fail("the patch's pixel (" + std::to_string(pixel % patch.width) + ", " +
                        std::to_string(pixel / patch.width) + ") is half transparent");
        }
        for (std::size_t k = 0; k < 4; ++k) result.rgba[at + k] = patch.rgba[at + k];
    }
    return result;
}

}  // namespace sd
