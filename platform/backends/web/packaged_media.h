// The pictures and sounds of the page's packages, decoded by the page as each package arrives (the
// browser's WebP and Ogg Vorbis decoders, off the game's thread), for the resource loader to take:
// the browser build carries no decoder of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/draw/rasterizer.h"

namespace sd {

// A copy of the sprite's pixels ("UI/title"); nothing, with the page's reason in *error, when the
// page has none.
std::optional<Canvas8> packagedPicture(const std::string& sprite, std::string* error);

// The clip's samples ("btnSound"), which the page then lets go of: the game keeps its clips. Null,
// with the page's reason in *error, when the page has none.
std::shared_ptr<AudioClip> packagedSound(const std::string& name, std::string* error);

}  // namespace sd
