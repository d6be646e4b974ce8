/*
 * Drives the sound and music players in an empty scene and records what reaches the audio engine.
 * The fixture builds the events, saves, sounds and music nodes and hooks onPlay, which appends
 * each clip name to heard and its source to sources. The tests call the players, let the driver
 * advance the clock, and compare those lists, the platform's pulse count or a source's state. Time
 * matters: several kinds of sound are refused until enough scaled time has passed.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "framework/audio/AmbientManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/BombType.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataSettings.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace {

class SoundPlayersTest : public testing::Test {
protected:
    SoundPlayersTest() {
        Node::Create("Events").Add<EventsManager>();
        DataManager::Build(Node::Create("Saves"));
        sounds = Node::Create("Sounds").Add<AudioManager>();
        music = Node::Create("Music").Add<AmbientManager>();
        Audio::Instance->onPlay = [this](const AudioSource& source, const AudioClip& clip) {
            heard.push_back(clip.name);
            sources.push_back(&source);
        };
        driver.Step();
    }

    Driver driver{{.start = DriverOptions::Start::emptyScene}};
    Ref<AudioManager> sounds;
    Ref<AmbientManager> music;
    // Grows in step with sources, one entry per sound, until a test clears heard alone; from then
    // on the same index no longer means the same sound.
    std::vector<std::string> heard;
    std::vector<const AudioSource*> sources;
};

TEST_F(SoundPlayersTest, EveryKindHasAClip) {
    // Interface sounds are asked for in one burst with no time between them, so they must have no
    // delay; the currency and breaking sounds get 0.2 s before each call.
    for (SndInterface kind : enumValues<SndInterface>) sounds->Play(kind);
    for (SndCurrency kind : enumValues<SndCurrency>) driver.Run(0.2f), sounds->Play(kind);
    for (BreakSndType kind : enumValues<BreakSndType>) driver.Run(0.2f), sounds->Play(kind, {});
    for (BombType kind : enumValues<BombType>) {
        // One wait covers all three calls, as explosion, placing and shot do not hold one another
        // back.
        driver.Run(0.2f);
        sounds->PlayBombExp(kind, {});
        sounds->PlayBombPut(kind, {});
        sounds->PlayBombShot(kind, {});
    }
    EXPECT_EQ(int(heard.size()),
              enumCount<SndInterface> + enumCount<SndCurrency> + enumCount<BreakSndType> + 3 * enumCount<BombType>);
}

TEST_F(SoundPlayersTest, RateLimitsCountScaledTimeAndSwallowThePulseToo) {
    const auto explodeAfter = [&](float seconds) {
        driver.Run(seconds);
        for (int i = 0; i < 10; ++i) sounds->PlayBombExp(BombType::gen, {});
        return heard.size();
    };
    EXPECT_EQ(explodeAfter(0.15f), 1u);
    EXPECT_EQ(explodeAfter(0.1f), 1u);
    // Now 0.2 s after the last one heard. The refused calls at 0.1 s must not restart the delay,
    // or this burst would stay silent too.
    EXPECT_EQ(explodeAfter(0.1f), 2u);
    Time::SetTimeScale(0);
    EXPECT_EQ(explodeAfter(1), 2u);

    for (SndCurrency kind : {SndCurrency::coins_collect, SndCurrency::gems_collect, SndCurrency::coins_deduct})
        sounds->Play(kind);
    EXPECT_EQ(heard.size(), 4u);
    // Forty explosion calls and three currency calls leave just two pulses, so a refused sound
    // must not pulse either.
    EXPECT_EQ(Platform::Instance->pulseCount(), 2);
}

TEST_F(SoundPlayersTest, EveryLimitStartsClosedAndTheGasExplosionWaitsBeyondItsDelay) {
    const struct {
        std::function<void()> play;
        size_t heardAtExactDelay;
    } groups[] = {
        {[&] { sounds->PlayBombExp(BombType::gen, {}); }, 1},   // explosions
        {[&] { sounds->PlayBombPut(BombType::ball, {}); }, 1},  // placing
        {[&] { sounds->Play(BreakSndType::wood, {}); }, 1},     // breaking
        {[&] { sounds->PlayGasExplosion({}); }, 0},
        {[&] { sounds->Play(SndCurrency::coins_collect); }, 1},  // its own delay is shorter
    };
    // Only the constructor's single frame has passed, too little for any group: a limit counts
    // from the start, not from a first play.
    for (const auto& group : groups) group.play();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Platform::Instance->pulseCount(), 0);

    driver.Run(0.2f);
    for (const auto& group : groups) group.play();
    // All five sound within one frame, so no group uses up another's delay, not even the two kinds
    // of explosion.
    EXPECT_EQ(heard.size(), std::size(groups));

    // One frame of exactly the positional sounds' delay.
    Time::SetTimeScale(9);
    ASSERT_EQ(Driver::frameSeconds * 9, 0.15f);
    driver.Step();
    for (const auto& group : groups) {
        heard.clear();
        group.play();
        EXPECT_EQ(heard.size(), group.heardAtExactDelay) << &group - groups;
    }
}

TEST_F(SoundPlayersTest, PositionalSoundsTakeThePoolInTurnAndTheOlderPlaysTheirFixedClips) {
    for (int i = 0; i < 21; ++i) sounds->PlayBombShot(BombType::gen, {});
    EXPECT_EQ(sources[20], sources[0]);
    EXPECT_NE(sources[19], sources[0]);

    heard.clear();
    sounds->PlayGemsAdd();
    sounds->PlayNoCurrency();
    sounds->PlayMapClose();
    sounds->PlaySuccessVoice();
    sounds->PlayFailed();
    EXPECT_EQ(heard[0], "currency/gems_collect_0");
    EXPECT_EQ(heard[1], "currency/no_currency_0");
    EXPECT_TRUE(heard[2].starts_with("world/map_close_")) << heard[2];
    EXPECT_EQ(heard[3], "interface/result_win_0");
    EXPECT_EQ(heard[4], "interface/result_fail_0");
    EXPECT_EQ(Platform::Instance->pulseCount(), 1) << "only the refusal";
}

TEST_F(SoundPlayersTest, MusicCrossfadesToTheWorldsTrackAndFollowsItsOwnSetting) {
    music->Play(AmbientType::boss, 1);
    driver.Run(1);
    DataProgress::data->world_id = 4;
    // With -1 the game music takes its track from world_id, here 4; the menu music draws one at
    // random instead.
    music->Play(AmbientType::game, -1);
    ASSERT_EQ(heard, (std::vector<std::string>{"music/menu_1", "music/world_4"}));
    driver.Step(20);
    EXPECT_NEAR(sources[0]->volume, 0.175f, 0.001f);
    EXPECT_NEAR(sources[1]->volume, 0.2f, 0.001f);
    driver.Step(20);
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_TRUE(sources[1]->isPlaying());

    DataSettings::data->volume_ambient = 0;
    DataSettings::data->volume_sound = 0.3f;
    // The event has the new settings applied. Zero ambient volume stops the music source, while
    // the sound volume goes to the listener.
    EventsManager::Instance->TriggerEvent(EventName::SettingsRefresh);
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_EQ(Audio::Instance->listenerVolume, 0.3f);
}

TEST_F(SoundPlayersTest, TheFilterSweepsFromWhereItStands) {
    music->Play(AmbientType::menu);
    const auto sweep = [&](bool muffle, int frames) {
        music->LowPass(muffle);
        driver.Step(frames);
        return sources.at(0)->lowPassCutoff;
    };
    EXPECT_EQ(sweep(true, 1), 500);
    EXPECT_EQ(sweep(false, 21), 16'000);
    // Declarators are evaluated from left to right, so partWay is read after three frames of
    // closing and turned one frame after the change of direction.
    const float partWay = sweep(true, 3), turned = sweep(false, 1);
    EXPECT_GT(turned, partWay);
    EXPECT_LT(turned, 16'000);
    SessionData::data->InGame = true;
    EXPECT_EQ(sweep(true, 11), 200);
    EXPECT_GT(sweep(false, 1), 200) << "a full sweep left the filter past its end";
}

// A track number that the table does not have draws one of its tracks, as a negative one does.
TEST_F(SoundPlayersTest, ATrackPastTheTableIsDrawnAtRandom) {
    for (const int clip : {-1, 99}) {
        music->Play(AmbientType::menu, clip);
        ASSERT_FALSE(heard.empty());
        // Empties heard as it reads it, so the check above fails in the second round if 99 starts
        // nothing.
        EXPECT_TRUE(std::exchange(heard, {}).back().starts_with("music/menu_")) << clip;
    }
}

}  // namespace
