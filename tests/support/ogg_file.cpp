/*
 * Encodes float samples into an Ogg Vorbis file held in a string. Data passes from the analysis
 * buffer through blocks and packets to pages, which are appended to the encoder's output. An
 * encoder serves one file: it is set up on construction, encode() writes the headers, the audio
 * and the end of the stream in that order, and the destructor releases the library's state.
 */
#include "tests/support/ogg_file.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace sd::test {

namespace {

void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

// The libvorbis encoder set-up, in the order the library needs it.
class VorbisEncoder {
public:
    // The quality of 0.6 is on libvorbisenc's scale from -0.1 to 1. The stream's serial number can
    // be fixed because each file holds a single stream.
    VorbisEncoder(int channels, int sampleRate) {
        vorbis_info_init(&info_);
        EXPECT_EQ(vorbis_encode_init_vbr(&info_, channels, sampleRate, 0.6f), 0);
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, 1);
    }
    // Clears in the reverse order of the set-up, since the block refers to the dsp state and that
    // to the info.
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
        // The three header packets are flushed to pages before any audio goes in, because Vorbis
        // requires the audio to begin on a fresh page.
        for (ogg_packet& packet : packets) ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) appendPage(out_, page);
        size_t frames = channels[0].size();
        for (size_t at = 0; at < frames; at += 1024) {
            // The last chunk may be short: 2500 frames go in as 1024, 1024 and 452. The count
            // comes from the first channel, so there must be one, and the others must be at least
            // as long.
            int count = static_cast<int>(std::min<size_t>(1024, frames - at));
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            for (size_t c = 0; c < channels.size(); ++c) std::copy_n(&channels[c][at], count, buffer[c]);
            vorbis_analysis_wrote(&dsp_, count);
            drain();
        }
        // Writing zero frames tells the library that the input has ended. It then releases the
        // blocks it was holding back and marks the last packet, so a second drain is needed.
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
        while (ogg_stream_flush(&stream_, &page)) appendPage(out_, page);
        return out_;
    }

private:
    // Takes out whatever is ready and keeps the rest: the library needs later samples to finish a
    // block, and pageout yields a page only once enough data has gathered.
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

std::string oggFile(const std::vector<std::vector<float>>& channels, int sampleRate) {
    return VorbisEncoder(static_cast<int>(channels.size()), sampleRate).encode(channels);
}

std::string silentOgg(float seconds, int sampleRate) {
    auto samples = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate)));
    return oggFile({std::vector<float>(samples, 0.0f)}, sampleRate);
}

}  // namespace sd::test
