#include "platform/audio/audio_clip.h"

#include "platform/audio/vorbis_decoder.h"

#include <new>

#include "platform/file_bytes.h"

namespace sd {

namespace {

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
    // A clip too large for the memory left is one more sound that cannot be played: the game goes on
    // without it.
    try {
        if (problem.empty()) problem = decode(bytes, *clip);
    } catch (const std::bad_alloc&) {
        problem = "not enough memory to decode it";
    }
    if (problem.empty()) return clip;
    if (error) *error = problem;
    return nullptr;
}

}  // namespace sd
