// The one translation unit that compiles the implementations of Debian's stb headers for the engine's
// own media files (PNG reading and writing, Ogg Vorbis decoding), which the browser build leaves to
// the browser. Everything else includes them as headers.
#if SD_PNG_ZLIB
#include "platform/draw/png_deflate.h"
#define STBIW_ZLIB_COMPRESS sd::deflateWithZlib
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "platform/stb/stb_quiet.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_vorbis.h>
