/*
 * Plays whole ads with the house library and follows them through game time: what a spot does to
 * the game, what its caller is told, when an interstitial is due, and what analytics writes. Most
 * requests hand over `Answer()`, which adds 'y' or 'n' to `answers`, so that string shows the
 * outcomes and that no request was answered twice.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "publisher/PublisherRig.h"

namespace {

using AdsServiceTest = PublisherRig;

TEST_F(AdsServiceTest, ASpotHoldsTheGameAndPaysOnlyWhenWatched) {
    for (const bool withMediation : {false, true}) {
        Start(false, {.withMediation = withMediation});
        Time::SetTimeScale(0.5f);
        OstrelGlimt::ShowRewardedVideo(Answer(), "revive");
        // Refused at once because the video holds the screen, which gives the first 'n'.
        OstrelGlimt::ShowInterstitial(Answer(), true, {});
        const double heldAt = Time::time();
        Run(4.9f);
        EXPECT_EQ(Time::time(), heldAt);
        EXPECT_TRUE(Audio::Instance->muted);
        HouseAds::Instance->Close();
        Run(0.2f);
        // A frame lasts 0.02 seconds, so 0.01 shows that the scale of 0.5 came back, and not 1.
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
        EXPECT_FALSE(Audio::Instance->muted);

        OstrelGlimt::ShowRewardedVideo(Answer(), "revive");
        Run(10);
        EXPECT_EQ(std::exchange(answers, {}), "nny") << "one at a time, closed early, watched";
        EXPECT_EQ(Signals().size(), 1);
    }
}

TEST_F(AdsServiceTest, EveryFailureIsAnsweredOnceAndFollowedByANewLoad) {
    Start();
    HouseAds::Instance->failToShow = HouseAds::Instance->failToLoad = true;
    OstrelGlimt::ShowRewardedVideo(Answer(), {});
    Run(3);
    // A late close of the ad that failed to show must not answer its caller again.
    HouseAds::Instance->Emit(R"({"name": "OnRewardedAdHiddenEvent"})");
    Run(3);
    EXPECT_EQ(answers, "n");
    EXPECT_FALSE(OstrelGlimt::IsRewardedVideoAvailable(false));

    // The test asks for no video here: loading is tried again by itself until it succeeds.
    HouseAds::Instance->failToLoad = false;
    Run(3);
    EXPECT_TRUE(OstrelGlimt::IsRewardedVideoAvailable(false));

    Start(false, {.adLibrary = false});
    OstrelGlimt::ShowRewardedVideo(Answer(), {});
    OstrelGlimt::ShowInterstitial(Answer(), true, {});
    // Both requests are answered without a frame passing; the first 'n' is left from the run
    // before.
    EXPECT_EQ(answers, "nnn");
    EXPECT_EQ(PyxSdk::LogSdkStateSnapshot(), std::nullopt);
}

TEST_F(AdsServiceTest, InterstitialsKeepTheirDistance) {
    Start();
    OstrelGlimt::SetInterstitialAdsDisplayConditions(50, 30, 3, 45, -1, -1, -1);
    // A pointer to the function, not its result, so each `due()` asks again.
    const auto due = OstrelGlimt::AreInterstitialDisplayConditionsMet;
    Run(49);
    OstrelGlimt::ShowInterstitial(Answer(), false, {});
    Run(1);
    // At 49 seconds the request was refused, at 50 it is let through. The ad then cannot be closed
    // after 2.9 seconds but can after 3.1.
    OstrelGlimt::ShowInterstitial(Answer(), false, {});
    Run(2.9f);
    EXPECT_FALSE(HouseAds::Instance->Close());
    Run(0.2f);
    EXPECT_TRUE(HouseAds::Instance->Close());
    Run(1);
    EXPECT_EQ(answers, "ny");

    // Three finished games make the next interstitial due, although mere seconds have passed since
    // the last.
    for (int game = 0; game < 3; ++game) {
        EXPECT_FALSE(due());
        OstrelGlimt::OnGameFinished(true, 100, {});
    }
    EXPECT_TRUE(due());
    OstrelGlimt::ShowRewardedVideo({}, {});
    Run(50);
    // The 45 seconds run from the video's end, not from its request: 50 seconds after the request
    // they are not over, 52 seconds after it they are.
    EXPECT_FALSE(due());
    Run(2);
    EXPECT_TRUE(due());
}

using AnalyticsServiceTest = PublisherRig;

TEST_F(AnalyticsServiceTest, EventsAreWrittenOnlyWithConsentAndTheFileIsBounded) {
    const auto file = folder.path() / "analytics.jsonl";
    Start();
    OstrelGlimt::OnGameStarted("00001", {});
    EXPECT_FALSE(exists(file));

    Publisher::Instance->privacy().SetAnalyticsConsent(true);
    // Each event is over 1000 bytes long, so together they come to more than 700,000.
    for (int i = 0; i < 700; ++i) OstrelGlimt::OnGameStarted(std::to_string(i), {{"note", std::string(1000, 'x')}});
    Publisher::Instance->privacy().SetAnalyticsConsent(false);
    OstrelGlimt::OnGameStarted("refused", {});

    EXPECT_LE(file_size(file), EventFile::maxBytes);
    std::istringstream lines(ReadFile(file).value());
    Json last;
    for (std::string line; std::getline(lines, line);) last = ParseJson(line);
    // The newest event must outlast whatever the limit drops, and the refused one must not follow
    // it.
    EXPECT_EQ(last["level"], "699");
}

}  // namespace
