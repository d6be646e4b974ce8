#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/audio/SoundKinds.h"

#include <memory>

class AudioSource;
struct AudioClip;
enum class BombType;

namespace Quillmere::AudioSystem {

/// Plays every one-shot sound, and gives the haptic pulse that goes with it. Positions are in world space.
class AudioManager : public Component, public SingleInstance<AudioManager, SecondInstance::replaces> {
public:
    AudioManager();
    ~AudioManager() override;

    void Play(SndInterface sndType);
    /// Without a pulse.
    void Play(SndInterface sndType, float pitch);
    void Play(SndGameInterface sndType);
    void Play(SndCurrency sndType);
    void Play(BreakSndType sndType, Vector3 pos);
    void PlayBombExp(BombType sndType, Vector3 pos);
    void PlayBombPut(BombType sndType, Vector3 pos);
    void PlayBombShot(BombType sndType, Vector3 pos);
    void PlayWaterSplash(Vector3 pos);
    void PlayGasExplosion(Vector3 pos);

    void PlayGemsAdd();
    void PlayNoCurrency();
    void PlayMapOpen();
    void PlayMapClose();
    void PlaySuccess();
    void PlaySuccessVoice();
    void PlayFailed();
    void PlayFailedVoice();
    /// Advance the positional pool and the older one to their next source.
    void IncreaseSourceID();
    void IncreaseSndID();

private:
    static constexpr int MaxLocalSources = 20;
    static constexpr float DelayCurrency = 0.1f, timer_delay = 0.15f;  ///< Seconds of scaled time.

    struct Banks;

    /// Lets a group of sounds through once in a while, so that a chain of explosions sounds as one. Each starts
    /// closed, as if its group had just sounded.
    struct RateLimit {
        bool TryPass();

        float delay;
        bool mustExceed = false;  ///< Stays closed at exactly `delay`.
        float elapsed = 0;
    };

    /// Positional sources, taken in turn.
    struct SourcePool {
        void Fill(Node& parent, int count);
        void Play(const std::shared_ptr<const AudioClip>& clip, Vector3 pos);
        void Advance();

        std::vector<Ref<AudioSource>> sources;
        size_t next = 0;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { RefreshVolume(); }
    void OnFrame() override;
    void RefreshVolume();
    void PlayLocal(const std::shared_ptr<const AudioClip>& clip, Vector3 pos);
    void PlayOlder(const std::shared_ptr<const AudioClip>& clip, Vector3 pos);

    std::unique_ptr<const Banks> banks;
    Ref<AudioSource> source_global, source_pitched, sound;
    SourcePool sources_local, sounds;
    RateLimit timer_currency{DelayCurrency}, timer_breaks{timer_delay}, timer_explosion{timer_delay},
        timer_gas_exp{timer_delay, true}, timer_put{timer_delay};
};

}  // namespace Quillmere::AudioSystem

using Quillmere::AudioSystem::AudioManager;
