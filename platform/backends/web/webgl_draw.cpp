#include "platform/backends/web/webgl_draw.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace sd {

namespace {

// Positions arrive in screen pixels from the top left; the shader turns them into clip space.
const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 screen;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D image;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(image, vUv) * vColor;
}
)";

GLuint compile(GLenum type, const char* source, std::string& why) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    why = std::string("the shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// The page makes the context early with the same attributes (index.html, prepareCanvas), and this
// request is given that one: a change here is a change there.
bool WebGlDrawer::open(const char* canvas, std::string& why) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;  // an opaque canvas: the page behind never shows through
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.preserveDrawingBuffer = true;  // the last frame stays, for drawing only what changed
    attributes.majorVersion = 1;
    attributes.enableExtensionsByDefault = false;  // turning on every extension costs a tenth of a second
    context_ = emscripten_webgl_create_context(canvas, &attributes);
    if (context_ <= 0) {
        why = "the browser gives no WebGL context";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    return prepare(why);
}

// A restored context has lost everything the GPU held, its extensions too: the program and the
// buffers are made again, and every texture is uploaded again from the store's pixels as it is drawn.
bool WebGlDrawer::restore(std::string& why) {
    textures_.clear();
    shrunk_ = ShrunkTextures{};
    return prepare(why);
}

bool WebGlDrawer::prepare(std::string& why) {
    // The draw list's indices are 32-bit; WebGL 1 has them through this extension (every browser that
    // runs the game has it).
    if (!emscripten_webgl_enable_extension(context_, "OES_element_index_uint")) {
        why = "WebGL has no 32-bit indices (OES_element_index_uint)";
        return false;
    }
    return buildProgram(why);
}

bool WebGlDrawer::buildProgram(std::string& why) {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader, why);
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragmentShader, why) : 0;
    if (!fragment) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glBindAttribLocation(program_, 0, "position");
    glBindAttribLocation(program_, 1, "uv");
    glBindAttribLocation(program_, 2, "color");
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        why = "the shader program does not link";
        return false;
    }
    glUseProgram(program_);
    screenUniform_ = glGetUniformLocation(program_, "screen");
    glUniform1i(glGetUniformLocation(program_, "image"), 0);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, color)));
    // Straight alpha: colours are blended by their alpha; the buffer's own alpha is never shown.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void WebGlDrawer::draw(const DrawList& list, const TextureStore& textures, int width, int height,
                       const ClipRect& area) {
    glViewport(0, 0, width, height);
    scissor(area, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    releaseUnused(textures);
    if (list.commands.empty()) return;
    shrunk_.update(list, textures);
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    for (const DrawCommand& command : list.commands) {
        const ClipRect clip = intersection(command.clip, area);
        if (command.indexCount == 0 || clip.width <= 0 || clip.height <= 0) continue;
        scissor(clip, width, height);
        bind(command.texture, textures);
        std::size_t offset = static_cast<std::size_t>(command.firstIndex) * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(offset));
    }
}

void WebGlDrawer::bind(int id, const TextureStore& textures) {
    if (id < 0 || id >= textures.count()) id = TextureStore::kWhite;
    if (static_cast<std::size_t>(id) >= textures_.size()) textures_.resize(static_cast<std::size_t>(id) + 1);
    GpuTexture& gpu = textures_[static_cast<std::size_t>(id)];
    const Texture& texture = shrunk_.pick(id, textures);
    if (!gpu.name) {
        glGenTextures(1, &gpu.name);
        glBindTexture(GL_TEXTURE_2D, gpu.name);
        // Any size of picture: WebGL 1 takes those without mipmaps and with clamped edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, gpu.name);
    }
    if (gpu.version != texture.version || gpu.width != texture.width || gpu.height != texture.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.rgba.data());
        gpu = {gpu.name, texture.version, texture.width, texture.height};
        shrunk_.forgetCopyPixels(id);
    }
}

// Textures the store has released (a level's pictures once it is left, the stand-in font's atlas) leave
// the GPU too: their ids are never given out again, so nothing else would free them.
void WebGlDrawer::releaseUnused(const TextureStore& textures) {
    for (std::size_t id = 0; id < textures_.size(); ++id) {
        GpuTexture& gpu = textures_[id];
        if (!gpu.name || !textures.released(static_cast<int>(id))) continue;
        glDeleteTextures(1, &gpu.name);
        gpu = GpuTexture{};
    }
}

// Clip rectangles are in pixels from the top left; the scissor counts from the bottom left.
void WebGlDrawer::scissor(const ClipRect& clip, int width, int height) {
    int left = std::clamp(static_cast<int>(std::floor(clip.x)), 0, width);
    int top = std::clamp(static_cast<int>(std::floor(clip.y)), 0, height);
    int right = std::clamp(static_cast<int>(std::ceil(clip.x + clip.width)), left, width);
    int bottom = std::clamp(static_cast<int>(std::ceil(clip.y + clip.height)), top, height);
    glScissor(left, height - bottom, right - left, bottom - top);
}

}  // namespace sd
