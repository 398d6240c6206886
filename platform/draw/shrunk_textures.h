// The textures a frame shows smaller than their pixels, each as a copy shrunk with an area filter
// (area_filter.h) to the size it is shown at. Drawn straight from its pixels, a picture at half
// its size or less skips texels: a detail one or two texels wide then shows at one position and
// vanishes at another, so two copies of one picture drawn half a pixel apart look different. Every
// renderer draws through this, so each shows the same copies.
//
// The size a texture is shown at comes from the draw list alone: the largest number of screen
// pixels per texel, along each of its axes, over the triangles that draw it. A texture whose
// pixels change (the font atlas, whose glyphs are made for the size they are drawn at) is always
// drawn as it is, and so is one whose size changes from frame to frame (a pop-up growing): a copy
// is made for the first frame a texture is drawn in, and then again only once its size has stayed
// the same for two frames. A copy serves as long as the size shown stays within 5% of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/texture_store.h"

namespace sd {

struct ShownSize {
    int width = 0, height = 0;
    bool operator==(const ShownSize&) const = default;
};

class ShrunkTextures {
public:
    // Looks at where this frame's list shows each texture, and makes the copies it needs. The copy
    // of a texture the list no longer shows is kept until the texture is released or changes.
    void update(const DrawList& list, const TextureStore& textures);
    // What to draw texture `id` with this frame: its shrunk copy, or the store's own texture. A
    // copy keeps the version of the texture it was made from, and is smaller than it.
    const Texture& pick(int id, const TextureStore& textures) const;
    // A GPU backend that holds texture `id`'s copy says so: the copy's pixels are let go, and its
    // size and version stay to tell whether it still serves.
    void forgetCopyPixels(int id);
    // False while a texture is drawn without the copy it wants, its size having changed in the
    // last frame: a backend that draws only the frames that change draws the next one as well,
    // which makes the copy once the size has stayed.
    bool settled() const { return settled_; }

private:
    struct Entry {
        ShownSize wanted;  // this frame's size, or 0 x 0 when no copy is wanted
        ShownSize lastWanted;
        bool drawnLastFrame = false;
        Texture copy;  // empty when there is none
    };
    void settle(Entry& entry, const Texture& source);

    std::vector<Entry> entries_;  // by texture id
    bool settled_ = true;
};

}  // namespace sd
