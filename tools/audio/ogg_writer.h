// Ogg Vorbis files from our synthesised samples, through Debian's libvorbisenc.
#pragma once

#include <string>
#include <vector>

namespace sd::assets::audio {

// Encodes mono samples (-1 to 1) at `rate` with the given VBR quality (-0.1 to 1) into `path`.
// The stream's last granule position is the exact sample count, so players stop on the last
// sample and a loop joins without a gap. The stream serial comes from `serial`, keeping the file
// the same on every run. False when the encoder or the file fails.
bool writeOgg(const std::string& path, const std::vector<float>& samples, int rate, float quality,
              int serial);

}  // namespace sd::assets::audio
