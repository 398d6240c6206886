// Every texture the draw list refers to, by a small integer id. The core fills it (sprites decoded
// from PNG, the font atlas); backends upload a texture to the GPU the first time they see its id and
// again whenever its `version` changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sd {

struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, straight alpha, rows top to bottom
    std::uint32_t version = 1;
    bool changing = false;  // its pixels change after it is made (the font atlas): never shrunk
};

class TextureStore {
public:
    static constexpr int kWhite = 0;  // a 1x1 opaque white texture, for untextured shapes

    TextureStore();
    int add(Texture texture);
    const Texture& get(int id) const;
    Texture& edit(int id);  // bumps the version: the backends upload it again
    // The texture is no longer used: it becomes empty (0 x 0) with a new version, so a backend that
    // sees the version change lets go of its copy too. Its id is not given out again.
    void release(int id);
    // Released, for a backend to let go of its copy.
    bool released(int id) const;
    int count() const { return static_cast<int>(textures_.size()); }
    // Rises with every texture added, edited or released: a frame drawn with the store at another
    // count may look different even when its draw list is the same.
    std::uint64_t changeCount() const { return changes_; }

private:
    std::vector<Texture> textures_;
    std::uint64_t changes_ = 0;
};

}  // namespace sd
