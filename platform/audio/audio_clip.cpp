#include "platform/audio/audio_clip.h"

#include "platform/audio/vorbis_decoder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>

namespace sd {

namespace {

// The whole file, or what stopped us reading it.
std::string readFile(const std::string& path, std::string& problem) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problem = errno == ENOENT ? "missing" : std::string("cannot be opened: ") + std::strerror(errno);
        return {};
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) problem = "cannot be read";
    return bytes.str();
}

std::string decode(std::string_view bytes, AudioClip& clip) {
    if (bytes.substr(0, 4) == "OggS") return decodeVorbis(bytes, clip);
    return kNotAnAudioFile;
}

}  // namespace

float AudioClip::length() const {
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(samples.size()) / sampleRate) : 0.0f;
}

std::shared_ptr<AudioClip> loadAudioClip(const std::string& path, std::string name, std::string* error) {
    std::string problem;
    std::string bytes = readFile(path, problem);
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
