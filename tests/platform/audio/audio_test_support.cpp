#include "tests/platform/audio/audio_test_support.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace sd::test {

namespace {

void appendLittleEndian(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void appendChunk(std::string& out, const char* id, const std::string& body) {
    out += id;
    appendLittleEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out += body;
    if (body.size() % 2) out += '\0';
}

void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

// The libvorbis encoder set-up, in the order the library needs it.
class VorbisEncoder {
public:
    VorbisEncoder(int channels, int sampleRate) {
        vorbis_info_init(&info_);
        EXPECT_EQ(vorbis_encode_init_vbr(&info_, channels, sampleRate, 0.6f), 0);
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, 1);
    }
    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    std::string encode(const std::vector<std::vector<float>>& channels) {
        ogg_packet packets[3];
        vorbis_analysis_headerout(&dsp_, &comment_, &packets[0], &packets[1], &packets[2]);
        for (ogg_packet& packet : packets) ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) appendPage(out_, page);
        size_t frames = channels[0].size();
        for (size_t at = 0; at < frames; at += 1024) {
            int count = static_cast<int>(std::min<size_t>(1024, frames - at));
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            for (size_t c = 0; c < channels.size(); ++c) std::copy_n(&channels[c][at], count, buffer[c]);
            vorbis_analysis_wrote(&dsp_, count);
            drain();
        }
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
        while (ogg_stream_flush(&stream_, &page)) appendPage(out_, page);
        return out_;
    }

private:
    void drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page)) appendPage(out_, page);
            }
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string out_;
};

}  // namespace

std::vector<float> sine(float frequency, int sampleRate, int count, float amplitude) {
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) {
        samples[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * frequency * i / sampleRate));
    }
    return samples;
}

std::string waveFile(const std::vector<std::int16_t>& interleaved, int channels, WaveOptions options) {
    int blockAlign = channels * options.bitsPerSample / 8;
    std::string format;
    appendLittleEndian(format, options.formatTag, 2);
    appendLittleEndian(format, channels, 2);
    appendLittleEndian(format, options.sampleRate, 4);
    appendLittleEndian(format, options.sampleRate * blockAlign, 4);
    appendLittleEndian(format, blockAlign, 2);
    appendLittleEndian(format, options.bitsPerSample, 2);
    std::string data;
    for (std::int16_t sample : interleaved) appendLittleEndian(data, static_cast<std::uint16_t>(sample), 2);

    std::string chunks = "WAVE";
    if (options.listChunkFirst) appendChunk(chunks, "LIST", "INFOISFT\x03\0\0\0ab");
    appendChunk(chunks, "fmt ", format);
    appendChunk(chunks, "data", data);
    std::string file = "RIFF";
    appendLittleEndian(file, static_cast<std::uint32_t>(chunks.size()), 4);
    return file + chunks;
}

std::string oggFile(const std::vector<std::vector<float>>& channels, int sampleRate) {
    return VorbisEncoder(static_cast<int>(channels.size()), sampleRate).encode(channels);
}

TemporaryFile::TemporaryFile(const std::string& name, const std::string& bytes)
    : path_(::testing::TempDir() + "sd-audio-" + std::to_string(::getpid()) + "-" + name) {
    std::ofstream(path_, std::ios::binary) << bytes;
}

TemporaryFile::~TemporaryFile() { std::remove(path_.c_str()); }

std::shared_ptr<AudioClip> makeClip(const std::vector<float>& samples, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = sampleRate;
    for (float value : samples) clip->samples.push_back(toSample(value));
    return clip;
}

int upwardZeroCrossings(const std::vector<float>& signal) {
    int crossings = 0;
    for (size_t i = 1; i < signal.size(); ++i) crossings += signal[i - 1] < 0 && signal[i] >= 0;
    return crossings;
}

}  // namespace sd::test
