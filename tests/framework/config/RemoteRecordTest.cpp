/*
 * Checks how settings from a remote JSON file reach the game. Each key names a config and holds an
 * array with one record. In the first test a config keeps its defaults until its SyncConfig merges
 * that record field by field; in the second the feature managers have already read their switches
 * when the driver has started, and the home screen's answers must agree with them.
 */
#include "economy/talents/MenuTalents.h"
#include "features/bonus_levels/BonusLevelsManager.h"
#include "features/chain_offers/ChainOffersManager.h"
#include "framework/config/AdsConfig.h"
#include "framework/config/SettingsConfig.h"
#include "framework/config/SpecialOffersConfig.h"
#include "framework/utils/NumberCalculator.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "playtest/Driver.h"
#include "tournaments/TournamentManager.h"
#include "ui/home/HomeFeatures.h"

#include <gtest/gtest.h>

TEST(RemoteRecord, TakesUsableFieldsAndKeepsTheDefaultsOfTheRest) {
    const TempFolder folder;
    Driver driver({.start = DriverOptions::Start::emptyScene, .remoteConfig = folder.Write("remote.json", R"({
        "Quillmere.AdsConfig": [{"showBanner": true, "showAdsOfferRange": -1, "forceAdsAtLevel": "soon"}],
        "Quillmere.SpecialOffersConfig": [{"specialOffersIDsToShowAtBegin": [3, 10], "newSpecialOfferDelay": 60}],
        "Quillmere.SettingsConfig": [{"creativeActivation": "open", "progressActivation": null}]})")});
    driver.Step();
    // The record is there already, but showBanner stays at its default until SyncConfig runs.
    EXPECT_FALSE(AdsConfig::GetConfig().showBanner);

    AdsConfig::SyncConfig();
    const AdsConfig ads = AdsConfig::GetConfig();
    EXPECT_TRUE(ads.showBanner);
    EXPECT_EQ(ads.showAdsOfferRange, -1);
    // A string cannot fill this number, so the default 11 stays and the log names the field, while
    // its neighbours are taken.
    EXPECT_EQ(ads.forceAdsAtLevel, 11);
    EXPECT_TRUE(driver.log.Has("forceAdsAtLevel"));

    SpecialOffersConfig::SyncConfig();
    // The list is refused whole, not entry by entry, yet the delay from the same record counts.
    EXPECT_EQ(SpecialOffersConfig::GetConfig().specialOffersIDsToShowAtBegin, (std::vector{0, 1, 2}));
    EXPECT_EQ(SpecialOffersConfig::GetConfig().newSpecialOfferDelay, 60);
    EXPECT_TRUE(driver.log.Has("specialOffersIDsToShowAtBegin"));

    SettingsConfig::SyncConfig();
    EXPECT_EQ(SettingsConfig::GetConfig().creativeActivation, "open");
    EXPECT_FALSE(SettingsConfig::GetConfig().progressActivation);

    driver.Restart();
    // What was synced lasts for one run: after the restart the default is back until the next
    // sync.
    EXPECT_FALSE(AdsConfig::GetConfig().showBanner);
}

TEST(RemoteRecord, EachSwitchIsTheCopyThatItsOwnerTookAtStartUp) {
    const TempFolder folder;
    Driver driver({.remoteConfig = folder.Write("remote.json", R"({
        "Quillmere.TalentsConfig": [{"activeTalents": false}],
        "Quillmere.BonusLevelsConfig": [{"bonusLevelsActive": true}],
        "Quillmere.ChainOffersConfig": [{"chainOffersActive": false}],
        "Quillmere.TournamentConfig": [{"tournamentsActive": false}]})")});
    EXPECT_FALSE(MenuTalents::ActiveTalents());
    EXPECT_TRUE(BonusLevelsManager::Instance->BonusLevelsActive());
    EXPECT_FALSE(ChainOffersManager::Instance->ChainOffersActive());
    EXPECT_FALSE(TournamentManager::Instance->TournamentsActive());
    using enum UnlockType;
    // The remote file says nothing of the fortune wheel, which shows that the false answers come
    // from the records and not from a screen with everything off.
    for (const auto& [type, on] : {std::pair{nav_talents, false},
                                   {bonus_levels, true},
                                   {chain_offers, false},
                                   {tournaments, false},
                                   {fortune_wheel, true}}) {
        EXPECT_EQ(HomeFeatures::IsOn(type), on) << int(type);
    }
    // Without talents attack grows more slowly, and the bombs keep their plainer weights.
    EXPECT_EQ(NumberCalculator::GetBombAttack(BombType::gen, 0), 11);
    EXPECT_NEAR(NumberCalculator::GetBombAttack(BombType::gen, 10), 21.0855, 1e-9);
    EXPECT_EQ(DifficultyManager::BombsAdopt(BombType::black), 0.6);
}
