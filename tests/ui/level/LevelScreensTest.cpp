/*
 * Plays short levels through the driver and checks the screens around them: the pause popup, the
 * revive offer, the health bar and the level end. Most tests use a fixture that has already
 * started a level; they set the saved or session data a case needs, tap or end the level, run the
 * clock and compare screens, wallet and progress. Data must be set before the level ends, because
 * rewards and counts are taken from it then. Much depends on exact waits, since the offer counts
 * down from ten seconds and fresh screens refuse taps for a moment.
 */
#include "economy/wallet/MenuCurrency.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/Label.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventLog.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/flow/GameLogic.h"
#include "playtest/Driver.h"
#include "playtest/LevelChoice.h"
#include "publisher/houseads/HouseAds.h"
#include "support/FakeAds.h"
#include "ui/frame/MenuRewards.h"
#include "ui/kit/ProgressBar.h"
#include "ui/level/MenuFinished.h"
#include "ui/level/MenuGameHealth.h"
#include "ui/level/MenuPause.h"
#include "ui/level/MenuSecondChance.h"

#include <gtest/gtest.h>

namespace {

using enum GameCurrencyType;

struct LevelScreensTest : testing::Test {
    // The 8 + 8 = 16 bombs are the base of the later counts. A gem revive adds 8 and a video
    // revive 4, which gives 24 and then 28 with both, or 20 with the video alone.
    LevelScreensTest() { StartLevel(driver, {.bombs = {{BombType::ball, 8}, {BombType::black, 8}}}); }

    // Returns a reference looked up afresh at each call, so a test can set a balance as well as
    // read it, also after a restart.
    static double& Wallet(GameCurrencyType type) { return DataCurrency::data->currencies[type]; }

    // The damage is written as a share of the total health before the level is ended, because the
    // rewards depend on it. The two seconds give the level-end screen time to come up and present
    // its rewards.
    void End(bool win, double destroyed = 1) {
        SessionData::data->DamageReceived = SessionData::data->TotalHealth * destroyed;
        GameLogic::Instance->GameEnded(win);
        driver.Run(2);
    }

    // Presses the corner for the given time. The default of 0.1 seconds counts as a short tap and
    // pauses, while 0.3 is already too long; the wait afterwards lets the popup open.
    void Pause(float holdSeconds = 0.1f) {
        driver.Press({20, 940});
        driver.Run(holdSeconds);
        driver.Release();
        driver.Run(0.4f);
    }

    Driver driver;
};

TEST_F(LevelScreensTest, ASlotSelectsItsStackAndOnlyAShortTapInTheCornerPauses) {
    driver.Tap("MenuGameBombs/Bomb1");
    EXPECT_EQ(BombManager::Instance->CurrentBombStack(), 1);
    Pause(0.3f);
    EXPECT_FALSE(MenuPause::Instance->IsShow());
    Pause();
    EXPECT_TRUE(MenuPause::Instance->IsShow());
    driver.Tap("MenuPause/Continue");
    EXPECT_EQ(BombManager::Instance->BombsNonUsedCount(), 16) << "A tap on the interface threw a bomb";
}

TEST_F(LevelScreensTest, AVolumeChangedInThePauseOutlastsTheRun) {
    Pause();
    driver.Tap("MenuPause/Sound");
    const float volume = DataSettings::data->volume_sound;
    EXPECT_NEAR(volume, 0.5f, 0.05f);
    driver.Tap("MenuPause/Continue");
    // A killed game gets no chance to save on its way out, so the volume must have been stored by
    // the time the popup was closed.
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataSettings::data->volume_sound, volume);

    StartLevel(driver, {});
    Pause();
    driver.Tap("MenuPause/Music");
    const float music = DataSettings::data->volume_ambient;
    // Here the popup is still open, so the volume has to be kept without the help of Continue.
    driver.Restart(Driver::Exit::quit);
    EXPECT_EQ(DataSettings::data->volume_ambient, music) << "quit with the popup open";
}

TEST_F(LevelScreensTest, GivingUpLosesTheLevelAndEndsItOnce) {
    // The log has to be started before the level ends. It is compared as a whole at the end, so a
    // second LevelEnd would make the comparison fail.
    auto& events = EventLog<EventName::LevelEnd>::Start();
    Pause();
    driver.Tap("MenuPause/Menu");
    driver.Tap("MenuPauseToMenu/Yes");
    EXPECT_TRUE(SessionData::data->GameCanceled);
    // A level the player gave up is lost without an offer to revive.
    EXPECT_FALSE(MenuSecondChance::Instance->IsShow());
    driver.Tap("MenuFinished/Continue");
    EXPECT_FALSE(driver.CanTap("MenuFinished/Continue"));
    driver.Run(1);
    EXPECT_EQ(events.Take(), "LevelEnd");
    EXPECT_EQ(DataProgress::data->level_total_done, 0);
}

// The level runs on behind the pause popup, so the finishing blast may end it there; the popup's quit would then be
// offered over the level-end screen.
TEST_F(LevelScreensTest, TheLevelEndClosesAPausePopupLeftOpen) {
    Pause();
    ASSERT_TRUE(MenuPause::Instance->IsShow());
    End(true);
    EXPECT_FALSE(MenuPause::Instance->IsShow());
    EXPECT_TRUE(MenuFinished::Instance->IsShow());
}

TEST_F(LevelScreensTest, EachReviveWorksOnceAndThenTheLevelIsLost) {
    FakeAds& ads = FakeAds::Install();
    // The revive costs 250, which leaves 50.
    Wallet(gems) = 300;
    MenuSecondChance& offer = *MenuSecondChance::Instance;
    offer.ShowMenu();
    // The bar goes with the level's start and does not come back over the level with the offer or after it.
    EXPECT_FALSE(MenuCurrency::Instance->IsShow());
    driver.Tap("MenuSecondChance/Gems");
    EXPECT_FALSE(MenuCurrency::Instance->IsShow());
    EXPECT_EQ(Wallet(gems), 50);
    EXPECT_EQ(BombManager::Instance->BombsNonUsedCount(), 24);

    offer.ShowMenu();
    ads.videoWatched = false;
    driver.Tap("MenuSecondChance/Video");
    // The button is gone because the gem revive is used up, not because 50 gems are too few: a
    // player who is short can still tap it and is shown the packs.
    EXPECT_FALSE(driver.CanTap("MenuSecondChance/Gems"));
    // A video that was not watched to its end uses up nothing, so the same button must work on the
    // next try.
    EXPECT_TRUE(offer.IsShow());
    ads.videoWatched = true;
    driver.Tap("MenuSecondChance/Video");
    EXPECT_EQ(BombManager::Instance->BombsNonUsedCount(), 28);
    driver.Run(2);
    // The level must be running at normal speed again after the revive.
    EXPECT_EQ(Time::timeScale(), 1);

    // With both revives spent, the same call leads straight to the level end, and the loss is
    // counted once.
    offer.ShowMenu();
    EXPECT_TRUE(MenuFinished::Instance->IsShow());
    EXPECT_EQ(DataProgress::data->game_failed, 1);
}

TEST_F(LevelScreensTest, TheVideoButtonSoundsAndTakesNoSecondTapForAMoment) {
    FakeAds::Install().videoWatched = false;
    std::vector<std::string> heard;
    Audio::Instance->onPlay = [&](const AudioSource&, const AudioClip& clip) { heard.push_back(clip.name); };
    MenuSecondChance::Instance->ShowMenu();
    driver.Tap("MenuSecondChance/Video");
    driver.Step();
    EXPECT_TRUE(
        std::ranges::any_of(heard, [](const std::string& name) { return name.starts_with("interface/click_select"); }));
    // Input is off right after the tap and back within 0.2 seconds, so a double tap cannot ask for
    // two videos.
    EXPECT_FALSE(Interface::Instance->inputEnabled());
    driver.Run(0.2f);
    EXPECT_TRUE(Interface::Instance->inputEnabled());
    EXPECT_TRUE(MenuSecondChance::Instance->IsShow()) << "an unwatched video revives nobody";
}

TEST_F(LevelScreensTest, ASecondTapOnTheVideoNeitherLosesTheReviveNorRestartsTheCountdown) {
    FakeAds& ads = FakeAds::Install();
    // The video stays open until EndVideo, which lets the test wait 12 seconds under it, longer
    // than the whole countdown.
    ads.holdVideos = true;
    MenuSecondChance::Instance->ShowMenu();
    driver.Tap("MenuSecondChance/Video");
    driver.Tap("MenuSecondChance/Video");
    driver.Run(12);
    EXPECT_FALSE(MenuFinished::Instance->IsShow()) << "the countdown ran out under the video";
    ads.EndVideo();
    driver.Run(0.5f);
    EXPECT_FALSE(MenuSecondChance::Instance->IsShow());
    // Two taps must still come to one revive, one counted ad and 16 + 4 = 20 bombs.
    EXPECT_EQ(SessionData::data->ReviveRVUsed, 1);
    EXPECT_EQ(BombManager::Instance->BombsNonUsedCount(), 20);
    EXPECT_EQ(DataAds::data->total_ads, 1);
}

// Through the ad library itself: a video that never appears is given up after a while, and the offer goes on.
TEST_F(LevelScreensTest, AVideoThatNeverAppearsLeavesTheOfferToTheNextTap) {
    HouseAds::Instance->failToShow = true;
    MenuSecondChance& offer = *MenuSecondChance::Instance;
    offer.ShowMenu();
    driver.Tap("MenuSecondChance/Video");
    driver.Run(3);
    // Two seconds waited for the video, one counted down.
    const auto labels = offer.node().GetAllInChildren<Label>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const Label* label) { return label->text() == "9"; }));
    EXPECT_TRUE(offer.IsShow());
    HouseAds::Instance->failToShow = false;
    driver.Tap("MenuSecondChance/Video");
    // Seven seconds are fewer than the nine left on the countdown, so an offer that is gone by now
    // was closed by the revive and not by running out.
    driver.Run(7);
    EXPECT_FALSE(offer.IsShow());
    EXPECT_EQ(SessionData::data->ReviveRVUsed, 1);
    EXPECT_FALSE(MenuFinished::Instance->IsShow());
}

TEST_F(LevelScreensTest, TheCountdownWaitsWhileAPlayerShortOfGemsLooksAtThePacks) {
    // With 100 of the 250 gems the shortfall is 150, the number looked for below.
    Wallet(gems) = 100;
    MenuSecondChance::Instance->ShowMenu();
    driver.Tap("MenuSecondChance/Gems");
    driver.Run(12);
    EXPECT_TRUE(MenuSecondChance::Instance->IsShow() && driver.Shows("150"));
    driver.Tap("MenuGemsAdd/Close");
    // The countdown goes on once the packs are closed, and its ten seconds are then over. Looking
    // at the packs has cost nothing.
    driver.Run(10);
    EXPECT_TRUE(MenuFinished::Instance->IsShow());
    EXPECT_EQ(Wallet(gems), 100);
}

// The pack bought from the shortfall popup comes with a reward popup; the offer waits under both, and the gems pay
// for the next tap.
TEST_F(LevelScreensTest, GemsBoughtFromTheShortfallPacksPayForTheRevive) {
    Wallet(gems) = 0;
    MenuSecondChance::Instance->ShowMenu();
    driver.Tap("MenuSecondChance/Gems");
    driver.Tap("MenuGemsAdd/gems0/Buy");
    ASSERT_TRUE(driver.RunUntil([] { return MenuRewards::Instance->IsShow(); }));
    // Again longer than the countdown, this time with the reward popup on top of the offer.
    driver.Run(12);
    driver.CloseRewards();
    driver.Run(0.5f);
    ASSERT_TRUE(MenuSecondChance::Instance->IsShow()) << "the countdown ran out under the purchase";
    // Read after the purchase, so that the check holds whatever the pack contains.
    const double bought = Wallet(gems);
    driver.Tap("MenuSecondChance/Gems");
    EXPECT_FALSE(MenuSecondChance::Instance->IsShow());
    EXPECT_EQ(Wallet(gems), bought - 250);
    EXPECT_EQ(SessionData::data->ReviveGemsUsed, 1);
    // Time for a countdown that was wrongly left running to show itself by ending the level.
    driver.Run(2);
    EXPECT_FALSE(MenuFinished::Instance->IsShow());
}

TEST_F(LevelScreensTest, TheOfferReplacesThePausePopupAndRunsOutAfterTenSeconds) {
    Pause();
    GameLogic::Instance->SetNoBobms();
    ASSERT_TRUE(driver.RunUntil([] { return MenuSecondChance::Instance->IsShow(); }));
    EXPECT_FALSE(MenuPause::Instance->IsShow());
    // The two waits enclose the ten seconds: at 9.9 the offer still stands, at 10.1 the level is
    // over.
    driver.Run(9.9f);
    EXPECT_FALSE(MenuFinished::Instance->IsShow());
    driver.Run(0.2f);
    EXPECT_TRUE(MenuFinished::Instance->IsShow());

    // With nothing to show, Continue is ready at once, where the offer's buttons were a moment ago.
    driver.Run(0.3f);
    // Taps the place on the screen as a player would, because the button is expected to ignore the
    // tap this early. After another 0.4 seconds the same button must work.
    driver.Tap(InterfaceSurvey::TapPoint(*InterfaceSurvey::FindControl("MenuFinished/Continue")).value());
    EXPECT_TRUE(MenuFinished::Instance->IsShow()) << "a tap meant for the offer left the level-end screen";
    driver.Run(0.4f);
    driver.Tap("MenuFinished/Continue");
    EXPECT_FALSE(MenuFinished::Instance->IsShow());
}

TEST_F(LevelScreensTest, EachCallOpensTheOfferAfresh) {
    MenuSecondChance& offer = *MenuSecondChance::Instance;
    offer.ShowMenu();
    // Six and six make twelve seconds, more than one countdown lasts, but only six have passed
    // since the second call.
    driver.Run(6);
    offer.ShowMenu();
    driver.Run(6);
    EXPECT_TRUE(offer.IsShow()) << "the second call did not start the countdown again";
}

// The pale bar starts each level full: had it kept the last level's value, it would drop behind the first hit and
// then climb back to it.
TEST_F(LevelScreensTest, ThePaleHealthBarTrailsEachLevelFromFull) {
    MenuGameHealth& health = *MenuGameHealth::Instance;
    const ProgressBar& bar = *health.node().GetInChildren<ProgressBar>();
    SessionData& session = *SessionData::data;
    // Damage of 0.8 leaves a health of 0.2, and 1.5 seconds are enough for the pale bar to sink to
    // it.
    GameLogic::Instance->ApplyDamage(session.TotalHealth * 0.8);
    driver.Run(1.5f);
    EXPECT_NEAR(bar.lag, 0.2f, 0.02f);

    // Hiding and showing the bar stands for the change of level. The damage is cleared in between,
    // so that the bar finds full health when it is shown.
    health.HideMenu();
    session.DamageReceived = 0;
    health.ShowMenu();
    GameLogic::Instance->ApplyDamage(session.TotalHealth * 0.05);
    for (int frame = 0; frame < 60; ++frame) {
        driver.Step();
        // Checked frame by frame, because a bar that dipped below the health and climbed back
        // would look right at the end. It should sink from 1 to 0.95 without ever passing the
        // health.
        ASSERT_GE(bar.lag, bar.value() - 0.001f) << "frame " << frame;
    }
    EXPECT_NEAR(bar.lag, 0.95f, 0.02f);
}

TEST_F(LevelScreensTest, ALossPaysForTheDamageDone) {
    const double before = Wallet(coins);
    EXPECT_TRUE(driver.Shows("Level: 1 Meadow")) << "the HUD";
    End(false, 0.4);
    EXPECT_TRUE(driver.Shows("1. Meadow")) << "the level end, before the stage's first win";
    EXPECT_EQ(Wallet(coins) - before, 4);
    EXPECT_EQ(DataTournaments::data->score, 20);
    EXPECT_TRUE(DataDifficulty::data->decreaseDifficulty);
}

/// Whether the level-end screen could be left at the moment the level was counted.
struct ReadyWhenCounted : Component {
    void OnEnabled() override { Listen(this, EventName::LevelFinished, &ReadyWhenCounted::Heard); }
    void Heard(bool) {
        for (const Control* button : MenuFinished::Instance->node().GetAllInChildren<Control>()) {
            if (button->node().name() == "Continue") ready = button->interactable();
        }
    }
    // Stays empty if the event or the button is missing, and an empty value equals neither true
    // nor false, so the comparison fails instead of passing by chance.
    std::optional<bool> ready;
};

// With no card and no league table there is nothing to present: Continue is ready, and all is saved, before the loss
// is counted. A win always has cards to deal first.
TEST(LevelEnd, ContinueIsReadyBeforeTheLevelIsCountedOnlyWhenNothingIsShown) {
    for (const auto& [win, destroyed, ready] :
         {std::tuple{false, 0.0, true}, {false, 0.4, false}, {true, 1.0, false}}) {
        // A fixture built by hand gives each case a level of its own within one test. TestBody is
        // pure virtual in testing::Test and must be defined before the type can be created.
        struct Level : LevelScreensTest {
            void TestBody() override {}
        } level;
        // Must be listening before the level is ended, as the event comes during End.
        ReadyWhenCounted& watch = Node::Create("Watch").Add<ReadyWhenCounted>();
        level.End(win, destroyed);
        EXPECT_EQ(watch.ready, ready) << win << " " << destroyed;
    }
}

TEST_F(LevelScreensTest, TheLastWinOfAStageCanBeDoubledAndIsSaved) {
    FakeAds::Install();
    // Two levels done makes this win the last of the stage: the stage count goes to 1 and the
    // level count back to 0.
    DataProgress::data->world_lvls_done = 2;
    const double before = Wallet(coins);
    SessionData::data->DamageReceived = SessionData::data->TotalHealth;
    GameLogic::Instance->GameEnded(true);
    // The offer waits for Continue: input has been off since the level ended.
    driver.Run(0.8f);
    ASSERT_TRUE(driver.CanTap("MenuFinished/Double"));
    // Aimed at the screen position while input is still off. The tap must be lost, so the coins
    // stay at the single reward of 20.
    driver.Tap(InterfaceSurvey::TapPoint(*InterfaceSurvey::FindControl("MenuFinished/Double")).value());
    EXPECT_EQ(Wallet(coins) - before, 20);
    driver.Run(1.2f);
    EXPECT_TRUE(driver.Shows("1.2 Meadow") && !driver.Shows("Level: 1.2"));
    driver.Tap("MenuFinished/Double");
    driver.Run(2);
    EXPECT_FALSE(driver.CanTap("MenuFinished/Double"));
    EXPECT_TRUE(driver.CanTap("MenuFinished/Continue"));

    // Killed right after doubling: both the 20 coins of the win and the 20 added by the video must
    // already be saved.
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Wallet(coins) - before, 2 * 20);
    EXPECT_EQ(DataTournaments::data->score, 2 * 200);
    EXPECT_EQ(DataProgress::data->stage_total_done, 1);
    EXPECT_EQ(DataProgress::data->world_lvls_done, 0);
    EXPECT_EQ(DataChestStages::data->chests_lvls_done, 1);
}

// The win moves the path on by one level, from 0 to 1, while the totals of main levels and stages
// stay at 0.
TEST_F(LevelScreensTest, ATrialWinCountsALevelOfTheStageButNoMainLevel) {
    SessionData::data->ActiveGameMode = GameMode::Trials;
    End(true);
    EXPECT_EQ(DataProgress::data->world_lvls_done, 1);
    EXPECT_EQ(DataProgress::data->level_total_done, 0);
    EXPECT_EQ(DataProgress::data->stage_total_done, 0);
}

// Only a main level completes a stage; a trial or bonus win on its last level would number a level it does not have.
TEST_F(LevelScreensTest, ABonusWinStaysOnThePathAndOwnedBonusesRaiseItsRewards) {
    SessionData::data->ActiveGameMode = GameMode::Bonus;
    // The path stands at the stage's last level. A bonus win must leave the 2 as it is, neither
    // raising it to 3 nor completing the stage.
    DataProgress::data->world_lvls_done = 2;
    // The purchase and the artifact are in force together, so the rewards checked below include
    // both.
    DataUser::data->purchases_count[IAPTypes::rewarddouble] = 1;
    DataArtifacts::data->equipped_info[0] = {int(ArtifactState::legendary), int(ArtifactFamily::bigger_rewards), 1};
    const double before = Wallet(coins);
    End(true);
    EXPECT_EQ(Wallet(coins) - before, 2 * 30);
    EXPECT_EQ(DataTournaments::data->score, 2 * 60);
    EXPECT_EQ(DataProgress::data->world_lvls_done, 2);
    EXPECT_EQ(DataProgress::data->level_total_done, 0);
}

}  // namespace
