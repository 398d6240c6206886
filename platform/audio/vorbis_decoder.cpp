#include "platform/audio/vorbis_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <climits>

namespace sd {

namespace {

constexpr size_t kPageHeaderSize = 27;
// Vorbis at its lowest bit rates packs some twenty samples into a byte; a stream that states more
// than this many a byte of its file is not believed when room is reserved for it.
constexpr size_t kMostSamplesPerByte = 64;
constexpr unsigned char kEndOfStream = 0x04;

// stb_vorbis decodes a cut-off file up to the cut without complaint, so the page structure is
// checked first: every page must be whole and the last one must close the stream.
std::string checkPages(std::string_view bytes) {
    size_t at = 0;
    unsigned char flags = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kPageHeaderSize) return "truncated";
        if (bytes.substr(at, 4) != "OggS") return "broken Ogg file: no page at byte " + std::to_string(at);
        flags = static_cast<unsigned char>(bytes[at + 5]);
        size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        size_t body = at + kPageHeaderSize + segments;
        if (body > bytes.size()) return "truncated";
        for (size_t i = 0; i < segments; ++i)
            body += static_cast<unsigned char>(bytes[at + kPageHeaderSize + i]);
        if (body > bytes.size()) return "truncated";
        at = body;
    }
    return flags & kEndOfStream ? "" : "truncated";
}

void appendMono(float** channels, int channelCount, int frames, std::vector<std::int16_t>& samples) {
    for (int frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channelCount; ++channel) sum += channels[channel][frame];
        samples.push_back(toSample(sum / static_cast<float>(channelCount)));
    }
}

}  // namespace

std::string decodeVorbis(std::string_view bytes, AudioClip& clip) {
    std::string problem = checkPages(bytes);
    if (!problem.empty()) return problem;
    if (bytes.size() > INT_MAX) return "too large";
    int error = 0;
    stb_vorbis* decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                 static_cast<int>(bytes.size()), &error, nullptr);
    if (!decoder) return error == VORBIS_unexpected_eof ? "truncated" : kNotAnAudioFile;
    clip.sampleRate = static_cast<int>(stb_vorbis_get_info(decoder).sample_rate);
    // Room for the whole clip at once: growing a vector by doubling would hold up to twice the music.
    // The length is what the last page states, so it is taken only as far as the file could hold.
    clip.samples.reserve(
        std::min<size_t>(stb_vorbis_stream_length_in_samples(decoder), bytes.size() * kMostSamplesPerByte));
    int channelCount = 0;
    float** channels = nullptr;
    while (int frames = stb_vorbis_get_frame_float(decoder, &channelCount, &channels)) {
        appendMono(channels, channelCount, frames, clip.samples);
    }
    clip.samples.shrink_to_fit();  // a stream shorter than its stated length
    error = stb_vorbis_get_error(decoder);
    stb_vorbis_close(decoder);
    if (error != VORBIS__no_error)
        return "broken Ogg Vorbis data (stb_vorbis error " + std::to_string(error) + ")";
    return {};
}

}  // namespace sd
