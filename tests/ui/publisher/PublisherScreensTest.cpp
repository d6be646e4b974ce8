/*
 * Checks the publisher's side of the game: ads, consent, the rating prompt, the debug menu and
 * links in text. Most tests run in an empty scene and call the facade directly, while the house
 * ads are also tried in the real hub. Restarting the driver shows what has been saved.
 */
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "publisher/Publisher.h"
#include "publisher/debug/HyperLinkOpener.h"
#include "publisher/facade/OstrelGlimt.h"
#include "publisher/houseads/HouseAds.h"
#include "publisher/services/PrivacyService.h"
#include "tournaments/MenuTournament.h"
#include "ui/home/MenuHome.h"
#include "ui/kit/Kit.h"

#include <gtest/gtest.h>

namespace {

class PublisherScreensTest : public testing::Test {
protected:
    PublisherScreensTest() { driver.Run(0.2f); }

    // Repeats the short wait of the constructor, so that a test finds the same state after a
    // restart as at its start.
    void Restart() {
        driver.Restart();
        driver.Run(0.2f);
    }

    Driver driver{{.start = DriverOptions::Start::emptyScene}};
};

TEST_F(PublisherScreensTest, AdsCoverTheGameUntilTheyAreClosed) {
    // A button to be covered: whether it can be tapped tells if an ad lies over the game.
    MenuCanvas::Page(Node::Create("Game"), MenuLayer::popup).Button("Play", Role::primary, Raw("Play"));
    std::vector<bool> answers;
    const auto answer = [&](bool yes) { answers.push_back(yes); };
    OstrelGlimt::ShowRewardedVideo(answer, {});
    driver.Run(1);
    EXPECT_FALSE(driver.CanTap("Game/Play"));
    // Closing the rewarded video early answers false, the first of the two answers compared below.
    driver.Tap("HouseAd/Close");
    driver.Run(1);

    OstrelGlimt::ShowInterstitial(answer, true, {});
    // The two waits enclose the moment the ad can be left: not yet at 2.8 seconds, but by 3.2.
    driver.Run(2.8f);
    EXPECT_FALSE(driver.CanTap("HouseAd/Close"));
    driver.Run(0.4f);
    driver.Tap("HouseAd/Continue");
    driver.Run(1);
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_TRUE(driver.CanTap("Game/Play"));
}

TEST(HouseAdsInTheGame, TellOnlyOfWhatThePlayerCanOpenAndTheirButtonOpensIt) {
    Driver driver({.start = DriverOptions::Start::home});
    const auto showNext = [&] {
        OstrelGlimt::ShowInterstitial([](bool) {}, true, {});
        driver.Run(0.2f);
        return HouseAds::Instance->showing().value().creative;
    };
    const auto finish = [&](const char* button) {
        // Long enough for the ad's buttons to have appeared.
        driver.Run(3.5f);
        driver.Tap(button);
        driver.Run(0.5f);
    };
    for (int ad = 0; ad < 3; ++ad) {
        EXPECT_EQ(showNext(), HouseCreative::bombs) << "nothing else is open yet";
        finish("HouseAd/Close");
    }

    Unlocks::Set(UnlockType::tournaments, 2);
    while (showNext() != HouseCreative::league) finish("HouseAd/Close");
    // The button is tapped while the ad is up, but the league opens only when the hub refreshes
    // its unlocks.
    finish("HouseAd/Continue");
    EXPECT_FALSE(MenuTournament::Instance->IsShow()) << "it waits for the hub";
    MenuHome::Instance->RefreshUnlocks();
    EXPECT_TRUE(MenuTournament::Instance->IsShow());
}

TEST_F(PublisherScreensTest, ConsentIsKept) {
    int closed = 0;
    OstrelGlimt::ShowGDPRSettings([&] { ++closed; });
    driver.Tap("Privacy/AdsConsent");
    driver.Tap("Privacy/Done");
    Restart();
    EXPECT_EQ(closed, 1);
    // Just the ads switch was tapped. The other consent must stay refused, which shows that the
    // two are stored apart.
    EXPECT_TRUE(Publisher::Instance->privacy().consent().AdsConsentGranted);
    EXPECT_FALSE(Publisher::Instance->privacy().consent().AnalyticsConsentGranted);
}

TEST_F(PublisherScreensTest, TheRatingPromptComesOnceAfterTenWins) {
    const auto asks = [&] {
        OstrelGlimt::TryToShowAppRater();
        driver.Run(0.5f);
        return driver.CanTap("Rating/Close");
    };
    // Game 0 is a loss, so these ten games bring nine wins and no prompt; the next win is the
    // tenth.
    for (int game = 0; game < 10; ++game) OstrelGlimt::OnGameFinished(game > 0, 100, {});
    EXPECT_FALSE(asks());
    OstrelGlimt::OnGameFinished(true, 100, {});
    EXPECT_TRUE(asks());
    Restart();
    EXPECT_FALSE(asks());
}

TEST_F(PublisherScreensTest, TheDebugMenuNeedsItsSettingAndKeepsItsSwitches) {
    const auto pressF12 = [&] {
        Input::Instance->FeedKey(Key::f12);
        driver.Run(0.5f);
    };
    pressF12();
    EXPECT_FALSE(driver.Shows("PYX Debugger"));
    // The options are read when the driver starts the game, so the setting takes effect with the
    // restart.
    driver.options.scene.debugMenu = true;
    Restart();
    pressF12();
    driver.Tap("DebugMenu/Enable Test Ads");
    // Restarting between the switch and the copied text shows that the switch was saved.
    Restart();
    pressF12();
    driver.Tap("DebugMenu/Copy SDK Info");
    EXPECT_NE(Platform::Instance->clipboard().find(R"("testMode": true)"), std::string::npos);
}

TEST_F(PublisherScreensTest, OnlyWebLinksOpen) {
    Widget text = MenuCanvas::Page(Node::Create("Page"), MenuLayer::popup).Text().At(0, 0).Width(600);
    text.Add<HyperLinkOpener>();
    // The order matters: the web link is opened first, and the file link after it must leave that
    // address as the last one opened.
    for (const std::string address : {"https://example.com/a?b=c", "file:///etc/passwd"}) {
        text.Says(Raw("<link=\"" + address + "\">Read this</link>"));
        driver.Step();
        driver.Tap(text.rect().worldRect().center());
        EXPECT_EQ(Platform::Instance->lastOpenedUrl(), "https://example.com/a?b=c");
    }
}

}  // namespace
