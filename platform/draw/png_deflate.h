// The deflate that the engine's stb_image_write hands its PNG data to where the build has zlib
// (every build but the browser's, which writes no files): zlib's own, whose strongest level makes
// the shipped level pictures a sixth smaller than stb's deflate does.
#pragma once

namespace sd {

// stb_image_write's compress hook. Compresses at the level of the encodePng call in progress on
// this thread (stb's `quality` is not per call); memory from malloc, as stb frees it.
unsigned char* deflateWithZlib(unsigned char* data, int length, int* outLength, int quality);

}  // namespace sd
