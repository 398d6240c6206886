// Whether a frame looks different from the one last shown, without looking at a pixel: the draw
// list is compared with the last one shown (its vertices, indices and commands) and the texture
// store's change count with the one it had then. A backend draws and presents only the frames that
// differ, so a screen on which nothing moves costs no drawing at all; and one that keeps its last
// picture may draw only the area in which a frame differs (a bobbing title's).
#pragma once

#include <cstdint>

#include "platform/draw/draw_list.h"
#include "platform/draw/texture_store.h"

namespace sd {

class FrameChanges {
public:
    // True when the frame of `list` and `textures` differs from the last one shown, which it then
    // becomes; the first frame, and the first after forget(), always differs.
    bool differs(const DrawList& list, const TextureStore& textures);
    // What was shown is lost (a window exposed or resized, a drawing context made anew): the next
    // frame differs whatever it holds.
    void forget() { shown_ = false; }
    // How many frames have differed so far: the frames a backend has drawn.
    std::uint64_t count() const { return count_; }
    // Where, in screen pixels, the frame that last differed differs from the one before it: the
    // box of the triangles whose vertices moved or changed colour, when the frame is made of the
    // same triangles and textures as the one before; everywhere (an unbounded rectangle) otherwise.
    const ClipRect& changedArea() const { return changedArea_; }

private:
    ClipRect movedArea(const DrawList& list) const;

    DrawList last_;
    std::uint64_t textureChanges_ = 0;
    std::uint64_t count_ = 0;
    bool shown_ = false;
    ClipRect changedArea_;
};

}  // namespace sd
