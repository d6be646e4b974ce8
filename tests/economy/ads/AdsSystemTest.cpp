/*
 * Checks when AdsSystem shows an interstitial, puts the no-ads offer in its place or accepts a
 * ticket instead of a video, and what it counts and answers. A test installs a FakeAds, whose
 * fields set what the ad side allows and record what was shown, then writes the saved data that
 * the rule reads, and only then makes the request. The data is shared static state that carries
 * over from one table row to the next, so the loops write their inputs again for each row.
 */
#include "economy/ads/AdsSystem.h"

#include "economy/offers/MenuAdsOffer.h"
#include "playtest/TempFolder.h"
#include "support/FakeAds.h"
#include "support/OfflineGameTest.h"

#include <fmt/format.h>

namespace {

using AdsSystemTest = OfflineGameTest;

TEST_F(AdsSystemTest, TheInterstitialRulePicksItsPathAndAnswersOnce) {
    struct Case {
        bool pacing;
        int upgradesUnlock, levels, counted, watchedYesterday;
        bool purchased;
        const char* shown;
    };
    // Rows sit on both sides of a boundary. Without pacing, 11 finished levels at a count of 1
    // force an ad and 10 do not. At a count of 2 the previous day's total decides: 4 forces one, 5
    // does not, and a purchase blocks even the 4.
    for (const Case& c : {Case{true, 2, 5, 2, 9, false, "paced"},
                          {true, 1, 5, 2, 9, false, "none"},
                          {false, 2, 11, 1, 9, false, "forced"},
                          {false, 2, 10, 1, 9, false, "none"},
                          {false, 2, 11, 2, 9, false, "none"},
                          {false, 2, 11, 2, 4, false, "forced"},
                          {false, 2, 11, 2, 5, false, "none"},
                          {false, 2, 11, 2, 4, true, "none"}}) {
        FakeAds& ads = FakeAds::Install();
        ads.pacingAllows = c.pacing;
        DataUser::data->unlockStatus[UnlockType::nav_upgrades] = c.upgradesUnlock;
        DataUser::data->unlockStatus[UnlockType::pack_rewards] = 1;
        DataUser::data->purchases_count[IAPTypes::gems1] = c.purchased;
        DataStat::data->lvl_start_daily = 2;
        DataProgress::data->level_total_done = c.levels;
        DataAds::data->total_fs = c.counted;
        DataAds::data->total_ads_prev = c.watchedYesterday;

        int answers = 0;
        // Adding the bool counts only true answers, so the 1 expected below means one true answer,
        // whether an ad was shown or not.
        AdsSystem::Instance->TryShowInterstitialAd([&](bool result) { answers += result; }, AdsFSTypes::finish_game);
        AdsSystem::Instance->ShowInterstitialCallBack(false);
        EXPECT_EQ(ads.interstitial, c.shown);
        EXPECT_EQ(answers, 1);
        // The count rises by one only if something was shown: the first row goes from 2 to 3, the
        // second stays at 2.
        EXPECT_EQ(DataAds::data->total_fs, c.counted + (ads.interstitial != "none"));
    }
}

TEST_F(AdsSystemTest, TheNoAdsOfferStandsInForTheDueInterstitialOncePerRange) {
    struct Case {
        int range, counted;
        bool offered;
    };
    // Lives outside the loop so that the config file still exists whenever a restart reads it.
    const TempFolder folder;
    // The range in force before any config is written. The first two rows rely on it and need no
    // restart.
    int configured = 7;
    // With a range of 7, a count of 14 brings the offer and 8 does not. With -3, 6 does and 4 does
    // not, so these rows follow multiples of the magnitude. With 0, a count of 0 brings it, while
    // 1 and 7 do not.
    for (const Case& c : {Case{7, 14, true},
                          {7, 8, false},
                          {0, 0, true},
                          {0, 1, false},
                          {0, 7, false},
                          {-1, 1, true},
                          {-1, 5, true},
                          {-3, 6, true},
                          {-3, 4, false}}) {
        SCOPED_TRACE(testing::Message() << "range " << c.range << ", counted " << c.counted);
        if (c.range != configured) {
            configured = c.range;
            // The option must be set before the restart that applies it. In the format string
            // doubled braces are literal ones, and the single pair takes the range.
            driver.options.remoteConfig = folder.Write(
                "remote.json", fmt::format(R"({{"Quillmere.AdsConfig": [{{"showAdsOfferRange": {}}}]}})", c.range));
            driver.Restart();
            driver.Run(0.5f);
        }
        FakeAds& ads = FakeAds::Install();
        ads.pacingAllows = true;
        DataUser::data->unlockStatus[UnlockType::nav_upgrades] = 2;
        DataAds::data->total_fs = c.counted;

        AdsSystem::Instance->TryShowInterstitialAd([](bool) {}, AdsFSTypes::finish_game);
        EXPECT_EQ(MenuAdsOffer::Instance->IsShow(), c.offered);
        EXPECT_EQ(ads.interstitial, c.offered ? "none" : "paced");
        // An offer left open would make IsShow() true for the next row whatever its own request
        // did.
        MenuAdsOffer::Instance->HideMenu();
    }
}

TEST_F(AdsSystemTest, RemovedAdsStayRemovedAfterARestart) {
    AdsSystem::Instance->RemoveAds();
    driver.Restart(Driver::Exit::killed);
    FakeAds& ads = FakeAds::Install();
    ads.pacingAllows = true;
    DataUser::data->unlockStatus[UnlockType::nav_upgrades] = 2;
    DataProgress::data->level_total_done = 20;
    // Pacing allows an ad, upgrades are unlocked and a count of 1 is no multiple of 7, so neither
    // pacing nor the offer explains the missing interstitial.
    DataAds::data->total_fs = 1;
    AdsSystem::Instance->TryShowInterstitialAd([](bool) {}, AdsFSTypes::finish_game);
    EXPECT_EQ(ads.interstitial, "none");
}

TEST_F(AdsSystemTest, ATicketStandsInForAVideoAndOnlyWatchedVideosCount) {
    FakeAds& ads = FakeAds::Install();
    std::string answers;
    const auto ask = [&] {
        AdsSystem::Instance->ShowRewardAd([&](bool ok) { answers += ok ? 'y' : 'n'; }, AdsRvTypes::revive);
    };
    // The four requests in turn: the ticket answers y, a watched video y, an unfinished one n, and
    // none being ready n. Only the second adds to total_ads.
    DataCurrency::data->currencies[GameCurrencyType::skipits] = 1;
    ask();
    EXPECT_EQ(DataCurrency::data->currencies[GameCurrencyType::skipits], 0);
    ask();
    ads.videoWatched = false;
    ask();
    ads.videoReady = false;
    ask();
    EXPECT_EQ(answers, "yynn");
    EXPECT_EQ(DataAds::data->total_ads, 1);

    DataAds::data->total_fs_daily = 2;
    EventsManager::Instance->TriggerEvent(EventName::NewDay);
    // One video and the two interstitials set above make 3. The new day moves that sum here and
    // clears both daily counts.
    EXPECT_EQ(DataAds::data->total_ads_prev, 3);
    EXPECT_EQ(DataAds::data->total_ads_daily + DataAds::data->total_fs_daily, 0);

    // A second request while a video is on screen is refused, and the first keeps its answer.
    ads.videoReady = ads.videoWatched = ads.holdVideos = true;
    ask();
    ask();
    ads.EndVideo();
    // The refused request answers at once, so its n comes before the y of the video that was still
    // held.
    EXPECT_EQ(answers, "yynnny");
    EXPECT_EQ(DataAds::data->total_ads, 2);
}

}  // namespace
