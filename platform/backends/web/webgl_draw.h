// The draw list through WebGL: one shader for textured, vertex-coloured triangles with straight
// alpha blending, a GPU texture per TextureStore id uploaded the first time it is drawn and again
// whenever its version changes or the size of copy it is drawn from does, and the scissor for clip
// rectangles (each within the area the frame differs in). A texture shown smaller than its pixels is drawn from a copy shrunk to that size
// (shrunk_textures.h), as on every renderer: WebGL 1 has no mipmaps for pictures of any size.
#pragma once

#include <GLES2/gl2.h>
#include <emscripten/html5_webgl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/shrunk_textures.h"
#include "platform/draw/texture_store.h"

namespace sd {

class WebGlDrawer {
public:
    // Makes a WebGL context on the canvas (a CSS selector) and the shader; false, with the reason in
    // `why`, when the browser gives none.
    bool open(const char* canvas, std::string& why);
    // Makes what the GPU held again after the browser has restored the lost context; false, with
    // the reason, when it cannot.
    bool restore(std::string& why);
    // Draws the list on the drawing buffer (width x height pixels) within `area` alone, cleared
    // first: the buffer keeps the last frame drawn, so a frame that differs from it in a small area
    // (a bobbing title) costs that area's drawing. An unbounded area draws the whole frame.
    void draw(const DrawList& list, const TextureStore& textures, int width, int height,
              const ClipRect& area);
    // The frame just drawn wants drawing once more, though it may not change: see
    // ShrunkTextures::settled().
    bool wantsRedraw() const { return !shrunk_.settled(); }

private:
    struct GpuTexture {
        GLuint name = 0;
        // What was last uploaded: the store's version and the size of the pixels (a shrunk copy's
        // is smaller than the texture's).
        std::uint32_t version = 0;
        int width = 0, height = 0;
    };
    bool prepare(std::string& why);
    bool buildProgram(std::string& why);
    void bind(int id, const TextureStore& textures);
    void releaseUnused(const TextureStore& textures);
    void scissor(const ClipRect& clip, int width, int height);

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    GLuint program_ = 0;
    GLint screenUniform_ = -1;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    ShrunkTextures shrunk_;
    std::vector<GpuTexture> textures_;  // by TextureStore id
};

}  // namespace sd
