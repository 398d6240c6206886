// Writes the interface sprites into CONTENT_DIR/sprites/UI (with the 9-slice sidecars of the
// stretchable ones) and the application icon as CONTENT_DIR/icon.png.
#include "platform/draw/png.h"
#include "ui/sprite.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// The sprites ship with the game, so they are packed as tightly as zlib can.
constexpr sd::PngOptions kShipped{.alpha = true, .bestCompression = true};

bool writeSprite(const std::string& folder, const sd::assets::ui::Sprite& sprite, std::string& error) {
    if (!sd::writePng(folder + "/" + sprite.name + ".png", sprite.image.canvas(), &error, kShipped)) {
        return false;
    }
    if (!sprite.border) return true;
    const std::array<int, 4>& b = *sprite.border;
    std::ofstream sidecar(folder + "/" + sprite.name + ".json");
    sidecar << "{\"border\": [" << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3] << "]}\n";
    if (!sidecar) {
        error = "the 9-slice sidecar cannot be written";
        return false;
    }
    return true;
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
        std::string error;
        if (!writeSprite(folder, sprite, error)) {
            std::cerr << "gen_ui: cannot write " << folder << "/" << sprite.name << ": " << error << "\n";
            ok = false;
        }
        if (sprite.name == "icon" &&
            !sd::writePng(contentDir + "/icon.png", sprite.image.canvas(), &error, kShipped)) {
            std::cerr << "gen_ui: cannot write " << contentDir << "/icon.png: " << error << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
