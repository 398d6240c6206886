// The game's emblem: a big friendly magnifying glass over two overlapping picture cards, with
// sparkles. The logo picture and the application icon both show it.
#pragma once

#include "raster/painter.h"

namespace sd::assets::ui {

// Draws the emblem centred on `centre`, `scale` times its design size of about 540 x 380 pixels.
void drawFinderScene(Painter& painter, Vec2 centre, float scale);

// A four-pointed sparkle in the emblem's style.
void drawSparkle(Painter& painter, Vec2 centre, float radius, Color colour);

}  // namespace sd::assets::ui
