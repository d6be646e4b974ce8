/*
 * Checks the skins screen and the rules behind it: buying a look with coins or a video, wearing
 * it, keeping it after a restart and drawing one as a reward. The tests use one skin type, hands,
 * and go through taps where the player would, with GameData and the unlock list as evidence.
 */
#include "economy/skins/SkinsManager.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/core/Random.h"
#include "gameplay/level/GameData.h"
#include "playtest/Driver.h"
#include "ui/frame/MenuInfo.h"

#include <gtest/gtest.h>

namespace {

constexpr int hands = SkinsManager::hands;

class SkinsManagerTest : public testing::Test {
protected:
    // The driver is a member and is built before this body runs, so the game is already up when
    // the screen opens.
    SkinsManagerTest() { SkinsManager::Instance->ShowSkins(); }

    static double Coins() { return CurrencyManager::Instance->GetCurrency(GameCurrencyType::coins); }
    static int Worn() { return GameData::data->cur_skin[hands]; }

    void Buy(const std::string& look) {
        // The first tap selects the look; its Action button can be used only once it is selected.
        driver.Tap("Skins/" + look);
        driver.Tap("Skins/" + look + "/Action");
    }

    Driver driver{{.start = DriverOptions::Start::home}};
};

TEST_F(SkinsManagerTest, ALookBoughtWithCoinsAndTheChoiceSurviveARestart) {
    // Sets the balance to exactly 600. Look1 takes 500 of it, and the 100 left are too few for
    // Look3, which brings up the info window.
    CurrencyManager::Instance->AddCurrency(GameCurrencyType::coins, 600 - Coins(), false, false);
    Buy("Look1");
    EXPECT_EQ(Worn(), 1);
    Buy("Look3");
    EXPECT_TRUE(MenuInfo::Instance->IsShow());

    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Worn(), 1);
    EXPECT_TRUE(SkinsManager::IsUnlocked(hands, 1));
    EXPECT_FALSE(SkinsManager::IsUnlocked(hands, 3));
    // Looks 0 and 1 are owned and 2 is for a video, so the reward must be 3 or higher.
    EXPECT_GE(SkinsManager::GetRewardSkin(hands), 3);

    SkinsManager::Instance->ShowSkins();
    // An owned look is worn on the first tap, without the Action button, and that choice must be
    // saved too.
    driver.Tap("Skins/Look0");
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Worn(), 0);
}

TEST_F(SkinsManagerTest, OnlyAVideoWatchedToItsEndUnlocks) {
    driver.Run(5.1f);
    Buy("Look2");
    // Closing the ad early must neither unlock the look nor put it on. The second attempt runs
    // long enough for the video to end.
    driver.Tap("HouseAd/Close");
    driver.Run(1);
    EXPECT_EQ(Worn(), 0);
    driver.Tap("Skins/Look2/Action");
    driver.Run(6.5f);
    EXPECT_EQ(Worn(), 2);
}

TEST_F(SkinsManagerTest, ASelectedLookStaysSelectedWhenTheScreenClosesAndOpens) {
    driver.Tap("Skins/Look3");
    SkinsManager::Instance->CloseSkins();
    driver.Run(0.5f);
    SkinsManager::Instance->ShowSkins();
    driver.Run(0.5f);
    EXPECT_TRUE(driver.CanTap("Skins/Look3/Action"));
}

TEST_F(SkinsManagerTest, ARewardLookIsDrawnFromAllLooksOfItsTypeUntilOneIsForSale) {
    for (int id : {1, 3}) SkinsManager::UnlockSkin(hands, id);  // Look 2 is for a video: only look 4 is for sale.
    Random& random = Random::global();
    // A copy of the generator's state, which can repeat the draws without disturbing the real one.
    Random replay = random;
    EXPECT_EQ(SkinsManager::GetRewardSkin(hands), 4);
    // Draws from all looks until 4 comes up, as the manager does. If it had drawn from a filtered
    // list or a different number of times, the next values of the two generators would differ.
    while (replay.Range(0, SkinsManager::LookCount(hands)) != 4) {
    }
    EXPECT_EQ(random.Next(), replay.Next());

    SkinsManager::UnlockSkin(hands, 4);
    // With no look left for sale the result is -1, and drawing until one fits would not end.
    EXPECT_EQ(SkinsManager::GetRewardSkin(hands), -1);
}

}  // namespace
