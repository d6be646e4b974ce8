#pragma once

#include "engine/audio/AudioClip.h"

/// Plays clips from its node. Its fields may change at any time and reach everything that it is playing. It falls
/// silent when it is disabled, and ignores the time scale.
class AudioSource : public Component {
public:
    static constexpr float unfiltered = 22'000;

    /// Starts `clip` from its beginning, in place of the last `Play`.
    void Play();
    /// Plays on top of whatever is sounding.
    void PlayOneShot(const AudioClipPtr& oneShot);
    void Stop();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    /// Whether the last `Play` is still sounding. Without a device only a loop ever is.
    bool isPlaying() const;

    AudioClipPtr clip;
    bool loop = false;
    bool playWhenEnabled = false;
    float volume = 1, pitch = 1;
    float lowPassCutoff = unfiltered;  ///< Hz.
    bool ignoreListenerVolume = false;
    bool positional = false;  ///< For mono clips only.
    float minDistance = 100;  ///< World units. Beyond it the volume halves whenever the distance doubles.

private:
    friend class Mixer;

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    bool playing = false, paused = false;
};
