// A picture shipped as a patch over another: the patch is the same size as its base, transparent
// wherever the two pictures agree and opaque where they differ, so a picture that differs from its
// base in a few places costs little more than those places. The browser build ships the bottom
// picture of each level this way, over the top one.
#pragma once

#include <optional>
#include <string>

#include "platform/draw/rasterizer.h"

namespace sd {

// The base with the patch's opaque pixels laid over it; nothing, with a line in *error, when the two
// differ in size or a pixel of the patch is neither transparent nor opaque.
std::optional<Canvas8> applyPatch(const Canvas8& base, const Canvas8& patch, std::string* error);

}  // namespace sd
