#include "framework/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "framework/audio/AudioData.h"
#include "framework/data/BombType.h"
#include "framework/data/DataSettings.h"
#include "framework/events/EventsManager.h"

namespace Quillmere::AudioSystem {

struct AudioManager::Banks {
    AudioData<SndInterface> audioDataInterface{"interface"};
    AudioData<SndCurrency> audioDataCurrency{"currency"};
    AudioData<SndGameInterface> audioDataGameInterface{"game_interface"};
    AudioData<BombType> audioDataGameExp{"explosion"};
    AudioData<BombType> audioDataGameBombPut{"bomb_put"};
    AudioData<BombType> audioDataGameBombShot{"bomb_shot"};
    AudioData<BreakSndType> audioDataGameBreaks{"break"};
    Clips WaterClip = Clips::Load("world/water_splash");
    Clips GasExpClip = Clips::Load("world/gas_explosion");
    Clips mapOpen = Clips::Load("world/map_open");
    Clips mapClose = Clips::Load("world/map_close");
};

namespace {

constexpr int worldSourceCount = 4;
constexpr float fullVolumeDistance = 220;  ///< About as far as the camera stands from a level's centre.

Haptic PulseOf(SndInterface kind) {
    if (kind == SndInterface::click_locked || kind == SndInterface::result_fail) return Haptic::failure;
    return kind == SndInterface::result_win ? Haptic::success : Haptic::light;
}

}  // namespace

bool AudioManager::RateLimit::TryPass() {
    if (elapsed < delay) return false;
    elapsed = 0;
    return true;
}

void AudioManager::SourcePool::Fill(Node& parent, int count) {
    for (int i = 0; i < count; ++i) {
        AudioSource& source = parent.AddChild("Source").Add<AudioSource>();
        source.positional = true;
        source.minDistance = fullVolumeDistance;
        sources.push_back(source);
    }
}

void AudioManager::SourcePool::Play(const AudioClipPtr& clip, Vector3 pos) {
    sources[next]->node().SetPosition(pos);
    sources[next]->PlayOneShot(clip);
    next = (next + 1) % sources.size();
}

AudioManager::AudioManager() : banks(std::make_unique<Banks>()) {}

AudioManager::~AudioManager() = default;

void AudioManager::OnCreated() {
    source_global = node().AddChild("Global").Add<AudioSource>();
    source_pitched = node().AddChild("Pitched").Add<AudioSource>();
    sound = node().AddChild("Fixed").Add<AudioSource>();
    sources_local.Fill(node(), MaxLocalSources);
    sounds.Fill(node(), worldSourceCount);
}

void AudioManager::OnEnabled() {
    Listen(this, EventName::SettingsRefresh, &AudioManager::RefreshVolume);
}

void AudioManager::OnFrame() {
    for (RateLimit* limit : {&timer_currency, &timer_breaks, &timer_explosion, &timer_gas_exp, &timer_put}) {
        limit->elapsed += Time::deltaTime();
    }
}

void AudioManager::RefreshVolume() {
    Audio::Instance->listenerVolume = DataSettings::data->volume_sound;
}

void AudioManager::Play(SndInterface sndType) {
    Platform::Instance->Pulse(PulseOf(sndType));
    source_global->PlayOneShot(banks->audioDataInterface.Pick(sndType));
}

void AudioManager::Play(SndInterface sndType, float pitch) {
    source_pitched->pitch = pitch;
    source_pitched->PlayOneShot(banks->audioDataInterface.Pick(sndType));
}

void AudioManager::Play(SndGameInterface sndType) {
    source_global->PlayOneShot(banks->audioDataGameInterface.Pick(sndType));
}

void AudioManager::Play(SndCurrency sndType) {
    if (sndType <= SndCurrency::stones_collect && !timer_currency.TryPass()) return;
    Platform::Instance->Pulse(sndType == SndCurrency::no_currency ? Haptic::failure : Haptic::light);
    source_global->PlayOneShot(banks->audioDataCurrency.Pick(sndType));
}

void AudioManager::Play(BreakSndType sndType, Vector3 pos) {
    if (timer_breaks.TryPass()) sources_local.Play(banks->audioDataGameBreaks.Pick(sndType), pos);
}

void AudioManager::PlayBombExp(BombType sndType, Vector3 pos) {
    if (timer_explosion.TryPass()) sources_local.Play(banks->audioDataGameExp.Pick(sndType), pos);
}

void AudioManager::PlayBombPut(BombType sndType, Vector3 pos) {
    if (timer_put.TryPass()) sources_local.Play(banks->audioDataGameBombPut.Pick(sndType), pos);
}

void AudioManager::PlayBombShot(BombType sndType, Vector3 pos) {
    sources_local.Play(banks->audioDataGameBombShot.Pick(sndType), pos);
}

void AudioManager::PlayWaterSplash(Vector3 pos) {
    sounds.Play(banks->WaterClip.Pick(), pos);
}

void AudioManager::PlayGasExplosion(Vector3 pos) {
    if (timer_gas_exp.TryPass()) sounds.Play(banks->GasExpClip.Pick(), pos);
}

void AudioManager::PlayGemsAdd() {
    sound->PlayOneShot(banks->audioDataCurrency.Pick(SndCurrency::gems_collect));
}

void AudioManager::PlayNoCurrency() {
    Platform::Instance->Pulse(Haptic::failure);
    sound->PlayOneShot(banks->audioDataCurrency.Pick(SndCurrency::no_currency));
}

void AudioManager::PlayMapOpen() {
    sound->PlayOneShot(banks->mapOpen.Pick());
}

void AudioManager::PlayMapClose() {
    sound->PlayOneShot(banks->mapClose.Pick());
}

void AudioManager::PlaySuccess() {
    sound->PlayOneShot(banks->audioDataInterface.Pick(SndInterface::result_win));
}

void AudioManager::PlayFailed() {
    sound->PlayOneShot(banks->audioDataInterface.Pick(SndInterface::result_fail));
}

}  // namespace Quillmere::AudioSystem
