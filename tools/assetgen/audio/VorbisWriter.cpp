/*
 * Runs samples through libvorbis and libogg and collects the finished pages in a string. Encode
 * checks the input, sets up the codec, writes the header pages, then feeds the samples in chunks.
 * After each chunk Drain moves whatever is ready from blocks to packets to pages. Bytes are
 * appended to the output, and a refused input leaves it as it was.
 */
#include "audio/VorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace assetgen::audio {
namespace {

// A fixed stream serial keeps the output byte-identical from run to run.
constexpr int kStreamSerial = 0x51464C4E;
// How many frames are handed over at a time; libvorbis picks its own block sizes.
constexpr int kBlockFrames = 1024;

// Owns the libvorbis state for one encode.
class Encoder {
  public:
    // Both are set up here because the destructor clears them even when Encode refuses its input.
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // The other three states are cleared only if they were set up, as their memory is
    // uninitialised before that. The info goes last because the analysis state points to it.
    ~Encoder() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would free the same libvorbis memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool Encode(const PcmAudio& pcm, float quality, std::string& out) {
        int channels = static_cast<int>(pcm.channels.size());
        // This check has to precede the read of channels[0].
        if (channels < 1 || channels > 2) return false;
        long frames = static_cast<long>(pcm.channels[0].size());
        for (const auto& c : pcm.channels)
            if (static_cast<long>(c.size()) != frames) return false;
        if (vorbis_encode_init_vbr(&info, channels, pcm.rate, quality) != 0) return false;
        if (vorbis_analysis_init(&dsp, &info) != 0) return false;
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kStreamSerial);
        started = true;

        ogg_packet id, comm, code;
        // The identification, comment and setup headers must enter the stream in this order.
        vorbis_analysis_headerout(&dsp, &comment, &id, &comm, &code);
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &comm);
        ogg_stream_packetin(&stream, &code);
        // Audio starts on a fresh page, as the Ogg Vorbis mapping asks.
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) Append(page, out);

        // 2500 frames go in as 1024, 1024 and 452; with no frames the loop is skipped and the
        // stream is still closed below.
        for (long at = 0; at < frames; at += kBlockFrames) {
            int n = static_cast<int>(std::min<long>(kBlockFrames, frames - at));
            float** buf = vorbis_analysis_buffer(&dsp, n);
            for (int c = 0; c < channels; ++c) std::copy_n(pcm.channels[c].begin() + at, n, buf[c]);
            vorbis_analysis_wrote(&dsp, n);
            Drain(out);
        }
        // A count of zero tells libvorbis that the input has ended. The last packet then carries
        // the end-of-stream mark, which makes libogg release the final page even if it is not
        // full.
        vorbis_analysis_wrote(&dsp, 0);
        Drain(out);
        return true;
    }

  private:
    // The page points into the stream's own storage, so it is copied before the next libogg call
    // can reuse it.
    static void Append(const ogg_page& page, std::string& out) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    void Drain(std::string& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here, because packets come out through the bitrate calls that
            // follow.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) Append(page, out);
            }
        }
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool started = false;
};

}  // namespace

bool EncodeOggVorbis(const PcmAudio& pcm, float quality, std::string& bytes) {
    Encoder encoder;
    return encoder.Encode(pcm, quality, bytes);
}

}  // namespace assetgen::audio
