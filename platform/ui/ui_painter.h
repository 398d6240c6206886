// Turns the loaded scenes into the frame's draw list: the root canvases in sorting order, each
// drawn depth first, an object's own drawables before its children, so later siblings lie on top.
// It adds to what the list holds, so a second world can draw over the first, and batches the list
// (DrawList::batch) once it is painted.
#pragma once

#include "platform/draw/draw_list.h"

namespace sd {

class World;

void paintWorld(World& world, DrawList& list);

}  // namespace sd
