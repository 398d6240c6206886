// The window a desktop screen shape asks for. Kept apart from SDL so the rule (fitting a shape to the
// display) can be tested without a window; the options themselves are read from the command lines'
// one table (platform/backends/common/command_line.h).
#pragma once

#include "platform/backends/common/command_line.h"

namespace sd {

// The window for a screen shape on a display whose usable area is `display`: the shape itself when it
// fits in 85% of the display's height and 95% of its width, otherwise the largest window within that
// with exactly the same proportions (so the game picks the same play scene as on the device), or the
// nearest to them when the exact proportions would need less than one unit of the shape's ratio.
WindowSize fitWindow(WindowSize shape, WindowSize display);

}  // namespace sd
