#include "platform/draw/frame_changes.h"

#include <cstring>

namespace sd {

namespace {
static_assert(sizeof(DrawVertex) == 5 * 4 && sizeof(DrawCommand) == 7 * 4, "draw list items without padding");

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

// Byte for byte: the vertices and commands are plain floats and integers without padding, and a
// frame built from the same scene in the same state writes the same bytes.
bool FrameChanges::differs(const DrawList& list, const TextureStore& textures) {
    if (shown_ && textureChanges_ == textures.changeCount() && sameBytes(list.vertices, last_.vertices) &&
        sameBytes(list.indices, last_.indices) && sameBytes(list.commands, last_.commands))
        return false;
    last_.vertices = list.vertices;
    last_.indices = list.indices;
    last_.commands = list.commands;
    textureChanges_ = textures.changeCount();
    shown_ = true;
    ++count_;
    return true;
}

}  // namespace sd
