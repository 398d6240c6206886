// The one translation unit that compiles the implementation of Debian's stb_truetype, which every
// build rasterises the font with. Everything else includes it as a header.
#define STB_TRUETYPE_IMPLEMENTATION
#include "platform/stb/stb_quiet.h"

#include <stb_truetype.h>
