#include "platform/audio/clip_file.h"

#include "platform/audio/vorbis_decoder.h"
#include "platform/base/file_bytes.h"

namespace sd {

namespace {

// The decoder makes room for up to 64 samples a byte of the file (see vorbis_decoder.cpp), so a
// file past this size could ask for more memory than a phone has: it is refused before decoding,
// one more sound the game goes on without. The game's longest sound, its music, is a sixth of it.
constexpr std::size_t kLargestFile = 1 << 20;

std::string decode(std::string_view bytes, AudioClip& clip) {
    if (bytes.substr(0, 4) == "OggS") return decodeVorbis(bytes, clip);
    return kNotAnAudioFile;
}

}  // namespace

std::shared_ptr<AudioClip> loadAudioClip(const std::string& path, std::string name, std::string* error) {
    std::string problem;
    std::string bytes = readFileBytes(path, &problem).value_or("");
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    if (problem.empty() && bytes.size() > kLargestFile) problem = "too large to decode (over 1 MB)";
    if (problem.empty()) problem = decode(bytes, *clip);
    if (problem.empty()) return clip;
    if (error) *error = problem;
    return nullptr;
}

}  // namespace sd
