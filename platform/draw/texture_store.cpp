/*
 * Textures sit in one vector and a texture's id is its index there, so a released one keeps its
 * emptied slot and the ids after it stay good.
 */
#include "platform/draw/texture_store.h"

namespace sd {

// White is added first so that it gets id 0, which get falls back on for an id out of range.
TextureStore::TextureStore() { add(Texture{1, 1, {255, 255, 255, 255}, 1}); }

int TextureStore::add(Texture texture) {
    textures_.push_back(std::move(texture));
    ++changes_;
    return static_cast<int>(textures_.size()) - 1;
}

const Texture& TextureStore::get(int id) const {
    if (id < 0 || id >= count()) return textures_[kWhite];
    return textures_[static_cast<std::size_t>(id)];
}

void TextureStore::release(int id) {
    if (id <= kWhite || id >= count()) return;
    Texture& t = textures_[static_cast<std::size_t>(id)];
    t = Texture{0, 0, {}, t.version + 1};
    ++changes_;
}

bool TextureStore::released(int id) const {
    return id > kWhite && id < count() && textures_[static_cast<std::size_t>(id)].width == 0;
}

Texture& TextureStore::edit(int id) {
    Texture& t = (id < 0 || id >= count()) ? textures_[kWhite] : textures_[static_cast<std::size_t>(id)];
    ++t.version;
    ++changes_;
    return t;
}

}  // namespace sd
