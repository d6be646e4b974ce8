#pragma once

#include "engine/audio/VorbisDecoder.h"

#include <array>
#include <optional>

class Audio;
class AudioSource;

/// The voices of an open output. Only `Audio` uses it.
class Mixer {
public:
    /// Throws `std::runtime_error` when there is no such output.
    Mixer(const Audio& audio, bool loopback);
    ~Mixer();

    void Start(AudioSource& source, const AudioClipPtr& clip, bool oneShot);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsSounding(const AudioSource& source) const;
    /// Brings the listener and the voices up to date, and feeds the streams.
    void Update();
    std::vector<float> Render(int frames);

private:
    struct Output;

    struct Voice {
        unsigned id = 0;
        std::array<unsigned, 8> streamBuffers{};
        Ref<AudioSource> source;
        std::optional<VorbisDecoder> stream;
        bool busy = false, oneShot = false, loop = false;
        uint64_t serial = 0;  ///< Rises with every start.
    };

    /// A free voice, or else the oldest one-shot's; null when all hold something longer.
    Voice* TakeVoice();
    void Load(Voice& voice, const AudioClipPtr& clip);
    void Feed(Voice& voice, unsigned buffer);
    void Apply(const Voice& voice) const;
    void Advance(Voice& voice);
    static void Release(Voice& voice);

    const Audio& audio;
    std::unique_ptr<Output> output;
    std::array<Voice, 48> voices;
    std::map<AudioClipPtr, unsigned> decoded;  ///< The buffer of every short clip that has played.
    uint64_t starts = 0;
};
