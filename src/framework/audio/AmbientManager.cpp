/*
 * Plays the music on two looping sources, one audible and one for the next track. `Play` loads the
 * next source and starts a crossfade, which `OnFrame` advances until the old track is silent and
 * the new one at full volume; then the two swap roles. The low-pass sweep runs beside it on both
 * sources, so a track change keeps the muffling.
 */
#include "framework/audio/AmbientManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioData.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataSettings.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"

namespace Quillmere::AudioSystem {

// In the order of `AmbientType`: menu, then game. `Play` uses the first table for a kind without
// its own.
AmbientManager::AmbientManager() : ClipsAmbient{Clips::Load("music/menu"), Clips::Load("music/world")} {}

AmbientManager::~AmbientManager() = default;

void AmbientManager::OnCreated() {
    for (Ref<AudioSource>& source : sources) {
        source = node().AddChild("Source").Add<AudioSource>();
        // `AudioManager` sets the listener volume from the sound setting; ignoring it lets the
        // music follow its own.
        source->loop = source->ignoreListenerVolume = true;
        source->volume = 0;
    }
    SetCutoff(curveOn);
}

void AmbientManager::OnEnabled() {
    Listen(this, EventName::SettingsRefresh, &AmbientManager::RefreshVolume);
}

void AmbientManager::Play(AmbientType ambientType, int clipID) {
    if (ClipsAmbient.empty()) {
        Log::Warning("No ambient clips in the massive. Canceling 'play ambient'");
        return;
    }
    const Clips& table = ClipsAmbient[size_t(ambientType) < ClipsAmbient.size() ? size_t(ambientType) : 0];
    if (ambientType == AmbientType::game) clipID = DataProgress::data->world_id;

    AudioSource& incoming = *sources[soundNextID];
    // The cast turns -1 into a huge number, so a negative id fails the test and picks at random,
    // as does one past the end.
    incoming.clip = size_t(clipID) < table.clip.size() ? table.clip[clipID] : table.Pick();
    incoming.volume = changeUp = 0;
    incoming.Play();
    changeDown = GetVolume();
    newAmbient = true;
}

void AmbientManager::StopAmbient() {
    sources[soundCurID]->Stop();
}

void AmbientManager::LowPass(bool value) {
    lowPassState = onLowPass = value;
    offLowPass = !value;
}

float AmbientManager::LowPassMin() const {
    return SessionData::data->InGame ? lowPassMin : lowPassMinMenu;
}

float AmbientManager::GetVolume() const {
    return MaxVolume * Clamp01(DataSettings::data->volume_ambient);
}

void AmbientManager::RefreshVolume() {
    // During a crossfade the volumes belong to `StepCrossfade`, which reads the setting anew on
    // each frame.
    if (newAmbient) return;
    for (AudioSource* source : sources) {
        source->volume = GetVolume();
        source->volume > 0 ? source->Resume() : source->Pause();
    }
}

void AmbientManager::OnFrame() {
    if (newAmbient) StepCrossfade();
    // Clamped, or every repeated request would push the sweep further past its end.
    if (onLowPass) {
        changeLowPass = Clamp01(changeLowPass - changeLowPassRangeOn);
        onLowPass = changeLowPass > 0;
        SetCutoff(curveOn);
    }
    if (offLowPass) {
        changeLowPass = Clamp01(changeLowPass + changeLowPassRangeOff);
        offLowPass = changeLowPass < 1;
        SetCutoff(curveOff);
    }
}

void AmbientManager::StepCrossfade() {
    // At the full volume of 0.5, steps of 0.01 take about 50 frames.
    if (changeUp < GetVolume()) changeUp += changeSoundRange;
    changeDown -= changeSoundRange;
    sources[soundCurID]->volume = std::max(changeDown, 0.0f);
    sources[soundNextID]->volume = changeUp;
    if (changeDown > 0 || changeUp < GetVolume()) return;
    newAmbient = false;
    // Stop before the swap: `StopAmbient` acts on the current source, which is still the old track
    // here.
    StopAmbient();
    RefreshAudioSourceIDs();
}

void AmbientManager::RefreshAudioSourceIDs() {
    std::swap(soundCurID, soundNextID);
}

// Halfway along the curve is far from half the range: in the menu, a sweep at 0.4 evaluates to
// 0.06, giving 500 + 0.06 * 15500 = 1430 Hz.
void AmbientManager::SetCutoff(const Curve& curve) {
    for (AudioSource* source : sources)
        source->lowPassCutoff = Lerp(LowPassMin(), LowPassMax, curve.Evaluate(changeLowPass));
}

}  // namespace Quillmere::AudioSystem
