/*
 * Turns a WAVE file into a mono clip by walking its chunks in file order. decodeWave() steps over
 * chunks it does not know, has readFormat() check the format, and stops at the first data chunk,
 * which readSamples() averages down to one channel. The format has to come first, since the
 * samples cannot be split into frames without it.
 */
#include "platform/audio/wave_decoder.h"

#include <cstdint>

namespace sd {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xfffe;  // the real format tag follows in the subformat
constexpr int kMaxChannels = 8;

std::uint32_t readLittleEndian(std::string_view bytes, size_t at, int size) {
    std::uint32_t value = 0;
    // Starts at the highest byte, so the first one ends in the low bits: the bytes 0x22 0x56 give
    // 0x5622, or 22050. The caller checks that the bytes are there.
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
};

// Reads the "fmt " chunk into `format`, or says which part of it the game cannot play.
std::string readFormat(std::string_view chunk, WaveFormat& format) {
    if (chunk.size() < 16) return "truncated";
    std::uint32_t tag = readLittleEndian(chunk, 0, 2);
    // A chunk too short to hold the subformat's tag keeps kExtensible and is refused below as not
    // PCM.
    if (tag == kExtensible && chunk.size() >= 26) tag = readLittleEndian(chunk, 24, 2);
    format.channels = static_cast<int>(readLittleEndian(chunk, 2, 2));
    format.sampleRate = static_cast<int>(readLittleEndian(chunk, 4, 4));
    std::uint32_t bits = readLittleEndian(chunk, 14, 2);
    if (tag != kPcm) return "unsupported WAVE format: encoding " + std::to_string(tag) + " (only PCM)";
    if (bits != 16) return "unsupported WAVE format: " + std::to_string(bits) + "-bit samples (only 16-bit)";
    // readSamples() divides by the channel count, so zero must not get past here.
    if (format.channels < 1 || format.channels > kMaxChannels) {
        return "unsupported WAVE format: " + std::to_string(format.channels) + " channels";
    }
    if (format.sampleRate <= 0) return "unsupported WAVE format: a sample rate of 0";
    return {};
}

void readSamples(std::string_view data, const WaveFormat& format, AudioClip& clip) {
    size_t frameSize = 2 * static_cast<size_t>(format.channels);
    // Rounds down, dropping an incomplete last frame: 10 bytes of stereo make 2 frames.
    size_t frames = data.size() / frameSize;
    clip.sampleRate = format.sampleRate;
    clip.samples.resize(frames);
    for (size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < format.channels; ++channel) {
            auto raw = static_cast<std::int16_t>(readLittleEndian(data, frame * frameSize + 2 * channel, 2));
            sum += sampleValue(raw);
        }
        clip.samples[frame] = toSample(sum / static_cast<float>(format.channels));
    }
}

}  // namespace

std::string decodeWave(std::string_view bytes, AudioClip& clip) {
    if (bytes.size() < 12) return "truncated";
    if (bytes.substr(8, 4) != "WAVE") return kNotAnAudioFile;
    WaveFormat format;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        size_t size = readLittleEndian(bytes, at + 4, 4);
        // The loop condition guarantees the 8 header bytes, so this subtraction cannot wrap,
        // whereas adding a huge size to the position could where size_t has 32 bits.
        if (size > bytes.size() - at - 8) return "truncated";
        std::string_view chunk = bytes.substr(at + 8, size);
        if (id == "fmt ") {
            std::string problem = readFormat(chunk, format);
            if (!problem.empty()) return problem;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return "broken WAVE file: the samples come before their format";
            readSamples(chunk, format, clip);
            return {};
        }
        // A chunk of 5 bytes moves on by 14: 8 of header, 5 of content and 1 of padding.
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    return "truncated";
}

}  // namespace sd
