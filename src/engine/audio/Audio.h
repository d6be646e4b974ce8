#pragma once

#include "engine/audio/AudioClip.h"

class AudioSource;
class Mixer;

/// The sound output and its one listener. Without a device everything works and nothing is heard.
class Audio : public System, public Service<Audio> {
public:
    enum class Output {
        none,
        device,
        loopback,  ///< Nothing is mixed until `Render` asks for it.
    };
    static constexpr int loopbackRate = 44'100;

    explicit Audio(Output output);
    ~Audio() override;

    /// Mixes the next `seconds` of the loopback output: interleaved stereo. Empty for another output.
    std::vector<float> Render(float seconds);
    void EndFrame() override;

    Ref<Node> listener;  ///< Where positional sounds are heard from; the origin when null.
    float listenerVolume = 1;
    bool muted = false;  ///< Also silences the sources that ignore the listener's volume.
    /// Told of every clip that starts, with or without a device.
    std::function<void(const AudioSource&, const AudioClip&)> onPlay;

private:
    friend class AudioSource;
    enum class OneShots { keep, stop };

    void Start(AudioSource& source, const AudioClipPtr& clip, bool oneShot);
    void Stop(const AudioSource& source, OneShots oneShots);
    bool IsSounding(const AudioSource& source) const;

    std::unique_ptr<Mixer> mixer;  ///< Null without an output.
};
