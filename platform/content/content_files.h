// The sprites and clips of a content folder decoded by the engine itself, from their own files:
// sprites/PATH.png by the PNG reader and audio/NAME.ogg by the Ogg Vorbis decoder. The desktop and
// headless backends, the tests and the tools load their media this way; the browser build has no
// such decoders, its page decoding the pictures and sounds instead.
#pragma once

#include <string>

#include "platform/content/resources.h"

namespace sd {

MediaSource contentFiles(const std::string& contentRoot);

}  // namespace sd
