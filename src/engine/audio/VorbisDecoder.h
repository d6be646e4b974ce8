#pragma once

#include "engine/audio/AudioClip.h"

struct stb_vorbis;

/// Reads a clip as 16-bit samples, the channels interleaved.
class VorbisDecoder {
public:
    /// Throws `std::runtime_error` when the clip is not Ogg Vorbis.
    explicit VorbisDecoder(AudioClipPtr clip);

    /// Returns how many samples it wrote; fewer than asked for only at the end of a clip that does not loop.
    size_t Read(std::span<int16_t> samples, bool loop);

    int channels = 0;  ///< 1 or 2.
    int rate = 0;
    size_t frames = 0;

private:
    AudioClipPtr clip;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
};
