// Ogg Vorbis files made on the spot with libvorbisenc, so the tests keep no binary fixtures.
#pragma once

#include <string>
#include <vector>

namespace sd::test {

// An Ogg Vorbis file of the given channels (one sample vector each, all the same length).
std::string oggFile(const std::vector<std::vector<float>>& channels, int sampleRate);
// `seconds` of mono silence, to the nearest sample.
std::string silentOgg(float seconds, int sampleRate = 8000);

}  // namespace sd::test
