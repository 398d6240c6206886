// Writes the interface sprites into CONTENT_DIR/sprites/UI (with the 9-slice sidecars of the
// stretchable ones) and the application icon as CONTENT_DIR/icon.png.
#include "raster/png_io.h"
#include "ui/sprite.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool writeSprite(const std::string& folder, const sd::assets::ui::Sprite& sprite) {
    const sd::assets::Image& image = sprite.image;
    if (!sd::assets::writePng(folder + "/" + sprite.name + ".png",
                              {image.width(), image.height(), 4, image.rgba8()})) {
        return false;
    }
    if (!sprite.border) {
        return true;
    }
    const std::array<int, 4>& b = *sprite.border;
    std::ofstream sidecar(folder + "/" + sprite.name + ".json");
    sidecar << "{\"border\": [" << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3] << "]}\n";
    return static_cast<bool>(sidecar);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_ui CONTENT_DIR\n";
        return 2;
    }
    std::string contentDir = argv[1];
    std::string folder = contentDir + "/sprites/UI";
    std::filesystem::create_directories(folder);
    bool ok = true;
    for (const sd::assets::ui::Sprite& sprite : sd::assets::ui::allSprites()) {
        if (!writeSprite(folder, sprite)) {
            std::cerr << "gen_ui: cannot write " << folder << "/" << sprite.name << "\n";
            ok = false;
        }
        if (sprite.name == "icon") {
            const sd::assets::Image& icon = sprite.image;
            ok = sd::assets::writePng(contentDir + "/icon.png",
                                      {icon.width(), icon.height(), 4, icon.rgba8()}) &&
                 ok;
        }
    }
    return ok ? 0 : 1;
}
