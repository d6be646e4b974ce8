#include "framework/config/AdsConfig.h"
#include "framework/config/SettingsConfig.h"
#include "framework/config/SpecialOffersConfig.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

TEST(RemoteRecord, TakesUsableFieldsAndKeepsTheDefaultsOfTheRest) {
    const TempFolder folder;
    Driver driver({.start = DriverOptions::Start::emptyScene, .remoteConfig = folder.Write("remote.json", R"({
        "Quillmere.AdsConfig": [{"showBanner": true, "showAdsOfferRange": -1, "forceAdsAtLevel": "soon"}],
        "Quillmere.SpecialOffersConfig": [{"specialOffersIDsToShowAtBegin": [3, 10], "newSpecialOfferDelay": 60}],
        "Quillmere.SettingsConfig": [{"creativeActivation": "open", "progressActivation": null}]})")});
    driver.Step();
    EXPECT_FALSE(AdsConfig::GetConfig().showBanner);

    AdsConfig::SyncConfig();
    const AdsConfig ads = AdsConfig::GetConfig();
    EXPECT_TRUE(ads.showBanner);
    EXPECT_EQ(ads.showAdsOfferRange, -1);
    EXPECT_EQ(ads.forceAdsAtLevel, 11);
    EXPECT_TRUE(driver.log.Has("forceAdsAtLevel"));

    SpecialOffersConfig::SyncConfig();
    EXPECT_EQ(SpecialOffersConfig::GetConfig().specialOffersIDsToShowAtBegin, (std::vector{0, 1, 2}));
    EXPECT_EQ(SpecialOffersConfig::GetConfig().newSpecialOfferDelay, 60);
    EXPECT_TRUE(driver.log.Has("specialOffersIDsToShowAtBegin"));

    SettingsConfig::SyncConfig();
    EXPECT_EQ(SettingsConfig::GetConfig().creativeActivation, "open");
    EXPECT_FALSE(SettingsConfig::GetConfig().progressActivation);

    driver.Restart();
    EXPECT_FALSE(AdsConfig::GetConfig().showBanner);
}
