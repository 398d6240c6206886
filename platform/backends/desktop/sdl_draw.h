// Draws the world's draw list with an SDL renderer, on the GPU where SDL has one and in software
// otherwise. The same shape as every draw-list backend: set the state, walk the commands, skip empty
// clip rectangles, draw the indexed triangles, restore the state. Textures are uploaded the first
// time a command names them and again whenever the store's version of them changes (the font atlas
// grows as new glyphs are needed) or the size of copy they are drawn from does: a texture shown
// smaller than its pixels is drawn from a copy shrunk to that size (shrunk_textures.h), which both
// SDL's GPU renderers (bilinear, without mipmaps) and its software one (nearest texel) need.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/shrunk_textures.h"
#include "platform/draw/texture_store.h"
#include "platform/base/log.h"

namespace sd {

// A draw command's clip rectangle as whole pixels within the output; empty (zero width or height)
// when nothing of it is on the output.
SDL_Rect pixelClip(const ClipRect& clip, int outputWidth, int outputHeight);

class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, Log& log);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void draw(const DrawList& list, const TextureStore& textures);
    // Draws the list within `area` only, onto a picture of the screen the drawer keeps from frame to
    // frame (a texture the renderer draws into), and copies that picture to the output: a frame
    // that differs from the last in a small area (a bobbing title) costs that area's drawing.
    void drawChanged(const DrawList& list, const TextureStore& textures, const ClipRect& area);
    // The frame just drawn wants drawing once more, though it may not change: see
    // ShrunkTextures::settled().
    bool wantsRedraw() const { return !shrunk_.settled(); }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // What was last uploaded, or failed to upload: the store's version and the size of the
        // pixels (a shrunk copy's is smaller than the texture's).
        std::uint32_t version = 0;
        int sourceWidth = 0;
        int sourceHeight = 0;
        bool failed = false;
    };
    // The renderer's texture for a store id, uploaded when new or changed; null when it cannot be made.
    SDL_Texture* texture(int id, const TextureStore& textures);
    void drawWithin(const DrawList& list, const TextureStore& textures, const ClipRect& area);
    bool keepPicture(int width, int height);
    void releaseUnused(const TextureStore& textures);
    bool upload(Uploaded& slot, int id, const Texture& source);

    SDL_Renderer* renderer_;
    Log& log_;
    bool clipsOnCpu_;  // the software renderer: see triangle_clip.h
    ShrunkTextures shrunk_;
    std::vector<Uploaded> uploaded_;  // by texture id
    SDL_Texture* picture_ = nullptr;  // drawChanged's picture of the screen, at the output's size
    int pictureWidth_ = 0, pictureHeight_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> clipped_;
};

}  // namespace sd
