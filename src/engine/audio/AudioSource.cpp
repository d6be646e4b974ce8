/*
 * Keeps what was asked for in `playing` and `paused`, while `Audio` does the sounding. Pausing
 * only sets a flag, which the mixer acts on at its next update.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

void AudioSource::Play() {
    Audio::Instance->Stop(*this, Audio::OneShots::keep);
    paused = false;
    playing = clip && running();
    if (playing) Audio::Instance->Start(*this, clip, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot) {
    if (oneShot && running()) Audio::Instance->Start(*this, oneShot, true);
}

void AudioSource::Stop() {
    playing = false;
    Audio::Instance->Stop(*this, Audio::OneShots::stop);
}

bool AudioSource::isPlaying() const {
    // A loop needs no voice to count as playing.
    return playing && !paused && (loop || Audio::Instance->IsSounding(*this));
}

void AudioSource::OnEnabled() {
    if (playWhenEnabled) Play();
}
