/*
 * Encodes mono float samples as Vorbis and writes them to disk as Ogg pages. writeOgg sends the
 * three header packets first, then feeds the samples in blocks and calls drain after each one.
 * drain carries finished blocks on into packets, the packets into the stream, and completed pages
 * into File, which remembers whether a write failed. An empty write then ends the stream, and the
 * remaining pages are flushed before the encoder's state is cleared.
 */
#include "audio/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace sd::assets::audio {

namespace {

constexpr long kBlock = 1024;

// Borrows the handle without closing it. Once a write comes up short, `ok` stays false and the &&
// skips all later writes.
struct File {
    std::FILE* handle;
    bool ok = true;

    void write(const ogg_page& page) {
        ok = ok && std::fwrite(page.header, 1, page.header_len, handle) ==
                       static_cast<std::size_t>(page.header_len);
        ok =
            ok && std::fwrite(page.body, 1, page.body_len, handle) == static_cast<std::size_t>(page.body_len);
    }
};

// Hands every finished block to the encoder and writes the pages it completes.
void drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, File& file) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        // The packet argument is null because the bitrate manager produces the packets: each block
        // is added to it and then flushed out, which may yield none or several.
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) file.write(page);
        }
    }
}

}  // namespace

bool writeOgg(const std::string& path, const std::vector<float>& samples, int rate, float quality,
              int serial) {
    // The deleter closes the file on every return, including the one where the encoder refuses the
    // settings.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> handle(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!handle) return false;
    File file{handle.get()};
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, commentHeader, codeHeader;
    // A Vorbis stream must open with these three packets in this order: identification, comments,
    // codebooks.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing forces the headers out even when their page is not full, so the audio starts on a
    // fresh page as the format requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) file.write(page);

    for (std::size_t done = 0; done < samples.size(); done += kBlock) {
        // The last block may be shorter: 2500 samples go in as 1024, 1024 and 452.
        long count = static_cast<long>(std::min<std::size_t>(kBlock, samples.size() - done));
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        std::copy(samples.begin() + static_cast<long>(done),
                  samples.begin() + static_cast<long>(done) + count, buffer[0]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain(dsp, block, stream, file);
    }
    // A count of zero tells the encoder that the input has ended. It then releases the samples it
    // was holding back and marks the last packet, so this second drain is needed to get the tail.
    vorbis_analysis_wrote(&dsp, 0);
    drain(dsp, block, stream, file);
    while (ogg_stream_flush(&stream, &page) != 0) file.write(page);

    // Cleared in reverse order of setup; the encoder state refers to `info`, which therefore goes
    // last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file.ok;
}

}  // namespace sd::assets::audio
