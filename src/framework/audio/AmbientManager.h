#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

#include <array>

class AudioSource;

enum class AmbientType { menu, game, boss };

namespace Quillmere::AudioSystem {

struct Clips;

/// The background music: crossfades from track to track, and is muffled while a popup is open.
class AmbientManager : public Component, public SingleInstance<AmbientManager, SecondInstance::replaces> {
public:
    AmbientManager();
    ~AmbientManager() override;

    /// A negative `clipID` picks at random. The game kind always plays the current world's track.
    void Play(AmbientType ambientType, int clipID = -1);
    void StopAmbient();
    /// True sweeps towards muffled, false towards open, from wherever the sweep stands.
    void LowPass(bool value);
    bool LowPassState() const { return lowPassState; }
    /// The muffled cutoff in Hz.
    float LowPassMin() const;
    float GetVolume() const;
    void RefreshVolume();

    std::vector<Clips> ClipsAmbient;  ///< By `AmbientType`.

private:
    static constexpr float MaxVolume = 0.5f;
    static constexpr float lowPassMin = 200, lowPassMinMenu = 500, LowPassMax = 16'000;  ///< Hz.
    /// Steps per frame.
    static constexpr float changeSoundRange = 0.01f, changeLowPassRangeOn = 0.1f, changeLowPassRangeOff = 0.05f;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void StepCrossfade();
    void RefreshAudioSourceIDs();
    void SetCutoff(const Curve& curve);

    /// Bent, because pitch is heard by ratio: a straight line would do all its muffling in the last frame.
    Curve curveOn{{0, 0}, {0.4f, 0.06f}, {0.8f, 0.25f}, {1, 1}}, curveOff = curveOn;
    std::array<Ref<AudioSource>, 2> sources;
    int soundCurID = 0, soundNextID = 1;
    bool newAmbient = false;  ///< A crossfade runs.
    float changeUp = 0, changeDown = 0;
    float changeLowPass = 0;  ///< 1 open, 0 muffled.
    bool onLowPass = false, offLowPass = false, lowPassState = false;
};

}  // namespace Quillmere::AudioSystem

using Quillmere::AudioSystem::AmbientManager;
