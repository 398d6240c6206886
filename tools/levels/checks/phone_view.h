// A level pair as the smallest supported phone shows it: the picture 360 pixels wide (about 6 cm),
// averaged down from its pixels. A difference is judged there by the region a player can see change
// without colour: pixels whose lightness changes by a clear step, thin slivers left out.
#pragma once

#include "levels/checks/difference_check.h"
#include "platform/draw/rasterizer.h"

#include <vector>

namespace sd::assets {

// What a player sees of one difference on the phone.
struct PhoneFigures {
    int visibility = 0;   // pixels of the phone picture that change visibly inside the area
    int regionWidth = 0;  // the box of the largest connected region of them, in phone pixels
    int regionHeight = 0;
    int core = 0;  // the pixels of that largest region: the solid core of the change
};

struct PhoneRules {
    float scale = 0.36f;  // the 1000-pixel picture shown 360 pixels wide
    float lumaStep = 40;  // greyscale step (0 to 255) that shows at a glance
};

// The figures of each area, in the order given; the pictures must be of one size.
std::vector<PhoneFigures> phoneFigures(const Canvas8& top, const Canvas8& bottom,
                                       const std::vector<DifferenceArea>& areas,
                                       const PhoneRules& rules = {});

}  // namespace sd::assets
