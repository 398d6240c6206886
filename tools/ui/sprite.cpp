#include "ui/sprite.h"

namespace sd::ui {

std::vector<Sprite> allSprites()
{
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

} // namespace sd::ui
