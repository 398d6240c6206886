// The screen a backend hands the engine: its size, its safe area and whether it runs as in the
// development editor.
#pragma once

#include "platform/base/math.h"

namespace sd {

struct Screen {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};  // pixels, origin lower left
    bool editor = false;              // running as in the development editor
};

}  // namespace sd
