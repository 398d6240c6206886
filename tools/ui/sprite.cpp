/*
 * Builds the whole sprite list by letting each group append to one vector, so the call order fixes
 * the sprite order.
 */
#include "ui/sprite.h"

namespace sd::assets::ui {

std::vector<Sprite> allSprites() {
    std::vector<Sprite> sprites;
    addBackgrounds(sprites);
    addFrames(sprites);
    addButtons(sprites);
    addToggles(sprites);
    addMarks(sprites);
    addEffects(sprites);
    addPictures(sprites);
    return sprites;
}

}  // namespace sd::assets::ui
