/*
 * Wraps stb_vorbis to decode a clip from memory, piece by piece or in one go.
 */
#include "engine/audio/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

// The library reads straight from the clip's bytes without copying them, so the clip is held here.
// It is declared before the decoder and therefore outlives it.
VorbisDecoder::VorbisDecoder(AudioClipPtr given)
    : clip(std::move(given)),
      decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(clip->encoded.data()),
                                     int(clip->encoded.size()), nullptr, nullptr),
              stb_vorbis_close) {
    if (!decoder) throw std::runtime_error("not Ogg Vorbis");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    channels = std::min(info.channels, 2);
    rate = int(info.sample_rate);
    frames = stb_vorbis_stream_length_in_samples(decoder.get());
}

size_t VorbisDecoder::Read(std::span<int16_t> samples, bool loop) {
    auto readAt = [&](size_t start) {
        // The library counts samples per channel; the product counts them all.
        return size_t(channels) * stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, &samples[start],
                                                                           int(samples.size() - start));
    };
    size_t count = samples.empty() ? 0 : readAt(0);
    while (loop && count < samples.size()) {
        stb_vorbis_seek_start(decoder.get());
        const size_t more = readAt(count);
        // A clip that yields nothing even from its start would otherwise keep this loop running
        // for ever.
        if (more == 0) break;
        count += more;
    }
    return count;
}
