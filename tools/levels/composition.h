// Composing and painting one level picture: the theme's scenery with objects spread over it.
#pragma once

#include "levels/themes/theme.h"
#include "raster/image.h"

#include <cstdint>
#include <vector>

namespace sd::assets {

// Objects placed by the theme's rules, in drawing order (far layers first, then from the back).
std::vector<Prop> composeProps(const Theme& theme, Random& random);

// A prop of the given placement at a spot that keeps clear of the other props in its layer;
// nothing when no such spot is found.
bool placeProp(const Placement& placement, Random& random, const std::vector<Prop>& others, Prop& prop);

// Where `prop` sits among `props` so that the drawing order holds.
std::size_t drawingSlot(const std::vector<Prop>& props, const Prop& prop);

// The theme's scenery, from `scenerySeed`: what both pictures of a level share.
Image paintScenery(const Theme& theme, std::uint64_t scenerySeed);

// The picture: the scenery, then every prop in order.
Image paintPicture(const Theme& theme, const Image& scenery, const std::vector<Prop>& props);

// The picture-space bounds the prop would draw on, outlines included.
Bounds propBounds(const Prop& prop, const Ink& ink);

}  // namespace sd::assets
