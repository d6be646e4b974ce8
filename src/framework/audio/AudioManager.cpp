/*
 * Plays the sound effects. Interface and currency sounds go through fixed sources, while sounds in
 * the world go through two pools whose sources take turns. Rate limits, aged once per frame in
 * `OnFrame`, drop sounds that follow each other too closely. The clips come from `Banks`, which is
 * loaded when the manager is constructed.
 */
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
    // Each bank loads by folder and kind name, so the first clip of `click_locked` is
    // "interface/click_locked_0".
    AudioData<SndInterface> audioDataInterface{"interface"};
    AudioData<SndCurrency> audioDataCurrency{"currency"};
    AudioData<SndGameInterface> audioDataGameInterface{"game_interface"};
    AudioData<BombType> audioDataGameExp{"explosion"};
    AudioData<BombType> audioDataGameBombPut{"bomb_put"};
    AudioData<BombType> audioDataGameBombShot{"bomb_shot"};
    AudioData<BreakSndType> audioDataGameBreaks{"break"};
    Clips WaterClip = Clips::Load("world/water_splash");
    Clips GasExpClip = Clips::Load("world/gas_explosion");
    /// The older fixed clips, by the index their plays use.
    Clips CurrencyClip = Clips::Of({"currency/generic_collect_0", "currency/coins_collect_0", "currency/coins_deduct_0",
                                    "currency/gems_collect_0", "currency/gems_deduct_0", "currency/no_currency_0"});
    Clips MapClip = Clips::Of({"world/map_open_0", "world/map_open_1", "world/map_close_0", "world/map_close_1"});
    /// Two voices and a jingle for a loss, then for a win. The game speaks no words, so its jingles stand in.
    Clips ResultClip = Clips::Of({"interface/result_fail_0", "interface/result_fail_0", "interface/result_fail_0",
                                  "interface/result_win_0", "interface/result_win_0", "interface/result_win_0"});
};

namespace {

constexpr int worldSourceCount = 4;
constexpr float fullVolumeDistance = 220;  ///< About as far as the camera stands from a level's centre.

Haptic PulseOf(SndInterface kind) {
    if (kind == SndInterface::click_locked || kind == SndInterface::result_fail) return Haptic::failure;
    return kind == SndInterface::result_win ? Haptic::success : Haptic::light;
}

}  // namespace

// A refused sound is dropped, not queued, and leaves the elapsed time running. With `mustExceed`,
// a wait of exactly `delay` is still refused; without it, that wait passes.
bool AudioManager::RateLimit::TryPass() {
    if (mustExceed ? elapsed <= delay : elapsed < delay) return false;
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

// Does not move on to the next source; the caller does so with `Advance`.
void AudioManager::SourcePool::Play(const AudioClipPtr& clip, Vector3 pos) {
    sources[next]->node().SetPosition(pos);
    sources[next]->PlayOneShot(clip);
}

void AudioManager::SourcePool::Advance() {
    // Wraps around, so with four sources 3 is followed by 0. The pool must have been filled, or
    // this divides by zero.
    next = (next + 1) % sources.size();
}

AudioManager::AudioManager() : banks(std::make_unique<Banks>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `Banks` type.
AudioManager::~AudioManager() = default;

void AudioManager::OnCreated() {
    source_global = node().AddChild("Global").Add<AudioSource>();
    // Has its own source because the pitch belongs to the source and would otherwise carry over to
    // the unpitched sounds.
    source_pitched = node().AddChild("Pitched").Add<AudioSource>();
    sound = node().AddChild("Fixed").Add<AudioSource>();
    sources_local.Fill(node(), MaxLocalSources);
    sounds.Fill(node(), worldSourceCount);
}

void AudioManager::OnEnabled() {
    Listen(this, EventName::SettingsRefresh, &AudioManager::RefreshVolume);
}

void AudioManager::OnFrame() {
    // A limit has to be in this list, or its time stands still and it stops letting sounds
    // through.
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

// Unlike the version without a pitch, this gives no haptic pulse.
void AudioManager::Play(SndInterface sndType, float pitch) {
    source_pitched->pitch = pitch;
    source_pitched->PlayOneShot(banks->audioDataInterface.Pick(sndType));
}

void AudioManager::Play(SndGameInterface sndType) {
    source_global->PlayOneShot(banks->audioDataGameInterface.Pick(sndType));
}

void AudioManager::Play(SndCurrency sndType) {
    // Depends on the order of `SndCurrency`: kinds up to `stones_collect` share one timer, later
    // ones always play. A refused sound gives no pulse either.
    if (sndType <= SndCurrency::stones_collect && !timer_currency.TryPass()) return;
    Platform::Instance->Pulse(sndType == SndCurrency::no_currency ? Haptic::failure : Haptic::light);
    source_global->PlayOneShot(banks->audioDataCurrency.Pick(sndType));
}

void AudioManager::IncreaseSourceID() {
    sources_local.Advance();
}

void AudioManager::IncreaseSndID() {
    sounds.Advance();
}

// Moving on after each sound lets earlier ones ring out at their own position until the pool comes
// round again.
void AudioManager::PlayLocal(const AudioClipPtr& clip, Vector3 pos) {
    sources_local.Play(clip, pos);
    IncreaseSourceID();
}

void AudioManager::PlayOlder(const AudioClipPtr& clip, Vector3 pos) {
    sounds.Play(clip, pos);
    IncreaseSndID();
}

void AudioManager::Play(BreakSndType sndType, Vector3 pos) {
    // Breaks, explosions and placed bombs each have their own timer, so a burst of one does not
    // silence the others.
    if (timer_breaks.TryPass()) PlayLocal(banks->audioDataGameBreaks.Pick(sndType), pos);
}

void AudioManager::PlayBombExp(BombType sndType, Vector3 pos) {
    if (timer_explosion.TryPass()) PlayLocal(banks->audioDataGameExp.Pick(sndType), pos);
}

void AudioManager::PlayBombPut(BombType sndType, Vector3 pos) {
    if (timer_put.TryPass()) PlayLocal(banks->audioDataGameBombPut.Pick(sndType), pos);
}

// Shots have no rate limit; every call plays.
void AudioManager::PlayBombShot(BombType sndType, Vector3 pos) {
    PlayLocal(banks->audioDataGameBombShot.Pick(sndType), pos);
}

void AudioManager::PlayWaterSplash(Vector3 pos) {
    PlayOlder(banks->WaterClip.Pick(), pos);
}

void AudioManager::PlayGasExplosion(Vector3 pos) {
    if (timer_gas_exp.TryPass()) PlayOlder(banks->GasExpClip.Pick(), pos);
}

void AudioManager::PlayGemsAdd() {
    // Index 3 is "currency/gems_collect_0"; changing the order of `CurrencyClip` changes what
    // plays here.
    sound->PlayOneShot(banks->CurrencyClip.clip.at(3));
}

void AudioManager::PlayNoCurrency() {
    Platform::Instance->Pulse(Haptic::failure);
    sound->PlayOneShot(banks->CurrencyClip.clip.at(5));
}

void AudioManager::PlayMapOpen() {
    sound->PlayOneShot(banks->MapClip.Pick(0, 2));
}

void AudioManager::PlayMapClose() {
    // The end is exclusive, so this picks clip 2 or 3, the two closing sounds; 0 and 1 are for
    // opening.
    sound->PlayOneShot(banks->MapClip.Pick(2, 4));
}

void AudioManager::PlaySuccess() {
    // The last entry is the winning jingle; the two before it are the voices used by
    // `PlaySuccessVoice`.
    sound->PlayOneShot(banks->ResultClip.clip.at(5));
}

void AudioManager::PlaySuccessVoice() {
    sound->PlayOneShot(banks->ResultClip.Pick(3, 5));
}

void AudioManager::PlayFailed() {
    sound->PlayOneShot(banks->ResultClip.clip.at(2));
}

void AudioManager::PlayFailedVoice() {
    // Picks entry 0 or 1 and leaves out 2, the jingle that `PlayFailed` plays.
    sound->PlayOneShot(banks->ResultClip.Pick(0, 2));
}

}  // namespace Quillmere::AudioSystem
