/*
 * Turns a draw list into SDL_RenderGeometry calls, either straight to the output or into a kept
 * picture of the last frame, where just the changed area is drawn again. Both ways meet in
 * drawWithin, which drops released textures, updates the shrunk copies, converts the vertices and
 * then walks the commands. A command's texture is uploaded on demand, when its version or size
 * differs from the last attempt. The drawer owns its SDL textures but not the renderer, which has
 * to outlive it.
 */
#include "platform/backends/desktop/sdl_draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backends/desktop/triangle_clip.h"

namespace sd {

SDL_Rect pixelClip(const ClipRect& clip, int outputWidth, int outputHeight) {
    // Clip rectangles may be unbounded (1e9 wide); clamp in floating point before going to ints.
    float width = static_cast<float>(outputWidth), height = static_cast<float>(outputHeight);
    // Edges move outwards to whole pixels, so a partly covered pixel stays inside: x 10.4 with
    // width 5.2 ends at 15.6 and becomes 10 to 16, 6 pixels wide.
    int left = static_cast<int>(std::clamp(std::floor(clip.x), 0.0f, width));
    int right = static_cast<int>(std::clamp(std::ceil(clip.x + clip.width), 0.0f, width));
    int top = static_cast<int>(std::clamp(std::floor(clip.y), 0.0f, height));
    int bottom = static_cast<int>(std::clamp(std::ceil(clip.y + clip.height), 0.0f, height));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

namespace {
// A renderer SDL cannot describe counts as not software, which leaves the clipping to SDL.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer), log_(log), clipsOnCpu_(isSoftware(renderer)) {}

SdlDrawer::~SdlDrawer() {
    for (Uploaded& slot : uploaded_)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    if (picture_) SDL_DestroyTexture(picture_);
}

void SdlDrawer::draw(const DrawList& list, const TextureStore& textures) {
    drawWithin(list, textures, {0, 0, 1e9f, 1e9f});
}

void SdlDrawer::drawChanged(const DrawList& list, const TextureStore& textures, const ClipRect& area) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const bool kept = keepPicture(width, height);
    // Without a picture, or when the renderer cannot draw into it, the whole list goes to the
    // output and `area` is ignored.
    if (!picture_ || SDL_SetRenderTarget(renderer_, picture_) != 0) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        draw(list, textures);
        return;
    }
    const ClipRect everywhere{0, 0, 1e9f, 1e9f};
    // A picture just made does not hold the last frame, so everything is drawn instead of the
    // area.
    SDL_Rect clip = pixelClip(kept ? area : everywhere, width, height);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // SDL_RenderClear would wipe the whole picture; the filled rectangle blackens just the part
    // about to be drawn again.
    SDL_RenderFillRect(renderer_, &clip);
    drawWithin(list, textures, kept ? area : everywhere);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

// The kept picture at the output's size; false when it is new (what it holds is not the last frame).
bool SdlDrawer::keepPicture(int width, int height) {
    // The size is remembered even when making the picture failed, so a failure is logged once and
    // not tried again until the output's size changes.
    if (pictureWidth_ == width && pictureHeight_ == height) return picture_ != nullptr;
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    pictureWidth_ = width;
    pictureHeight_ = height;
    if (picture_) {
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    } else {
        log_.info(std::string("Drawing every frame whole: no picture of the screen to keep (") +
                  SDL_GetError() + ")");
    }
    return false;
}

void SdlDrawer::drawWithin(const DrawList& list, const TextureStore& textures, const ClipRect& area) {
    releaseUnused(textures);
    shrunk_.update(list, textures);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);

    vertices_.resize(list.vertices.size());
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
        const DrawVertex& v = list.vertices[i];
        // Red is the lowest byte of the packed colour and alpha the highest: 0x80FF4020 is red
        // 0x20, green 0x40, blue 0xFF, alpha 0x80.
        vertices_[i] = {{v.x, v.y},
                        {static_cast<Uint8>(v.color), static_cast<Uint8>(v.color >> 8),
                         static_cast<Uint8>(v.color >> 16), static_cast<Uint8>(v.color >> 24)},
                        {v.u, v.v}};
    }
    // The indices are unsigned and SDL takes ints; every index is far below 2^31.
    const int* indices = reinterpret_cast<const int*>(list.indices.data());
    for (const DrawCommand& command : list.commands) {
        SDL_Rect clip = pixelClip(intersection(command.clip, area), width, height);
        if (command.indexCount == 0 || clip.w == 0 || clip.h == 0) continue;
        // A command whose range runs past the index list is skipped, as SDL would read beyond the
        // array.
        if (command.firstIndex + command.indexCount > list.indices.size()) continue;
        SDL_Texture* image = texture(command.texture, textures);
        if (!image) continue;
        // A clip as large as the output cuts nothing that the output's own edges would not, so the
        // software renderer can then take the plain path below too.
        if (clipsOnCpu_ && !(clip.w == width && clip.h == height)) {
            clipped_.clear();
            clipTriangles(vertices_, list.indices.data() + command.firstIndex, command.indexCount, clip,
                          clipped_);
            // The triangles are already cut, so SDL's clip comes off; clipped_ is a plain triangle
            // list and needs no indices.
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderGeometry(renderer_, image, clipped_.data(), static_cast<int>(clipped_.size()), nullptr,
                               0);
            continue;
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, image, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices + command.firstIndex, static_cast<int>(command.indexCount));
    }
    // Left set, the last command's clip would also cut whatever is drawn next on this target.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Textures the store has released (empty, with a new version) leave the renderer too.
void SdlDrawer::releaseUnused(const TextureStore& textures) {
    for (std::size_t id = 0; id < uploaded_.size(); ++id) {
        Uploaded& slot = uploaded_[id];
        if (!slot.texture || !textures.released(static_cast<int>(id))) continue;
        SDL_DestroyTexture(slot.texture);
        slot = Uploaded{};
        // With the store's version and source sizes of 0, the slot counts as up to date for a
        // texture that is still empty: texture() returns null without trying an upload. New pixels
        // change the size and are uploaded.
        slot.version = textures.get(static_cast<int>(id)).version;
    }
}

SDL_Texture* SdlDrawer::texture(int id, const TextureStore& textures) {
    if (id < 0 || id >= textures.count()) return nullptr;
    // The slots grow before the reference below is taken, since growing may move them.
    if (static_cast<std::size_t>(id) >= uploaded_.size()) uploaded_.resize(static_cast<std::size_t>(id) + 1);
    Uploaded& slot = uploaded_[static_cast<std::size_t>(id)];
    const Texture& source = shrunk_.pick(id, textures);
    // An attempt is recorded whether or not it succeeds, so a texture that cannot be uploaded logs
    // one error instead of one per frame, and is tried again when its version or size changes.
    if (slot.version != source.version || slot.sourceWidth != source.width ||
        slot.sourceHeight != source.height) {
        slot.version = source.version;
        slot.sourceWidth = source.width;
        slot.sourceHeight = source.height;
        slot.failed = !upload(slot, id, source);
        if (!slot.failed) shrunk_.forgetCopyPixels(id);
    }
    return slot.failed ? nullptr : slot.texture;
}

bool SdlDrawer::upload(Uploaded& slot, int id, const Texture& source) {
    // The width is widened first so that the product is not computed in int. Negative sizes count
    // as 0 here and are refused below.
    std::size_t bytes = static_cast<std::size_t>(std::max(0, source.width)) * std::max(0, source.height) * 4;
    std::string name = "texture " + std::to_string(id) + " (" + std::to_string(source.width) + " x " +
                       std::to_string(source.height) + ")";
    if (source.width <= 0 || source.height <= 0 || source.rgba.size() != bytes) {
        log_.error("Cannot draw " + name + ": its pixels do not match its size");
        return false;
    }
    // At an unchanged size the SDL texture is kept and just its pixels are replaced; SDL cannot
    // resize one, so another size needs a new texture.
    if (!slot.texture || slot.width != source.width || slot.height != source.height) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         source.width, source.height);
        slot.width = source.width;
        slot.height = source.height;
        if (!slot.texture) {
            log_.error("Cannot make " + name + " on the renderer: " + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
    }
    if (SDL_UpdateTexture(slot.texture, nullptr, source.rgba.data(), source.width * 4) != 0) {
        log_.error("Cannot upload " + name + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace sd
