/*
 * Follows special offers from activation through popup and purchase to expiry, and on to the start
 * of a new cycle. Progress is read from offer_status in the save, one entry for each offer.
 * RefreshUnlocks on the home menu or the passing of time can activate an offer, but its popup
 * waits until the open one is closed. Tests that need the first three on sale call ShowBeginOffers
 * first.
 */
#include "features/special_offers/SpecialOffersManager.h"

#include "economy/wallet/CurrencyManager.h"
#include "features/special_offers/MenuSpecialOffers.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "ui/frame/MenuRewards.h"
#include "ui/home/MenuHome.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using enum SpecialOffersManager::Status;

namespace {

struct SpecialOffersTest : testing::Test {
    static int Status(int id) { return DataOffers::data->offer_status[id]; }
    // Brings up offers 0, 1 and 2 in turn. Each must be closed before the next can appear, and
    // each gets a limited time to do so. A failed assertion leaves this method alone, and the
    // calling test carries on.
    void ShowBeginOffers() {
        Unlocks::Set(UnlockType::special_offers, 1);
        for (int id = 0; id < 3; ++id) {
            ASSERT_TRUE(driver.RunUntil(
                [&] { return driver.CanTap("MenuSpecialOffers/Offer" + std::to_string(id) + "/Buy"); }, 2));
            driver.Tap("MenuSpecialOffers/Close");
        }
    }

    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(SpecialOffersTest, ThreeAreOnSaleAtMostAndThePopupShowsTheSharesThatWereGranted) {
    ShowBeginOffers();
    // Three offers are already on sale, so a fourth must be refused: its status stays none and no
    // popup opens.
    SpecialOffersManager::Instance->ActivateNewOffer(5);
    MenuHome::Instance->RefreshUnlocks();
    EXPECT_EQ(Status(5), none);
    EXPECT_FALSE(MenuSpecialOffers::Instance->IsShow());

    // Worked out before the purchase. The popup has to list the same lines in the same order, the
    // main reward first and the currencies after it.
    const RewardBundle expected =
        SpecialOffersManager::MainReward(0).Add(SpecialOffersManager::CurrencyRewards(0)).Drawn();
    const double gems = CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems);
    SavedArray<double> designs = DataArmory::data->designs;
    driver.Tap("MenuHome/special_offers");
    driver.Tap("MenuSpecialOffers/Offer0/Buy");
    EXPECT_TRUE(std::ranges::equal(MenuRewards::Instance->ShownRewards(), expected.lines));
    // The expected stock is built from the lines on show, each added to the design it names, so
    // two lines for one design would add up.
    for (const Reward& line : MenuRewards::Instance->ShownRewards()) {
        if (line.kind == Reward::Kind::design) designs[line.id] += line.amount;
    }
    // The popup has not been closed, so the purchase and its rewards must already be saved when it
    // appears.
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Status(0), bought);
    EXPECT_EQ(CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems), gems + 1000);
    EXPECT_EQ(DataArmory::data->designs, designs) << "the shares shown are the shares granted";
}

TEST_F(SpecialOffersTest, TheNextOfferWaitsForItsOwnPopupWhileOneIsOpen) {
    Unlocks::Set(UnlockType::special_offers, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.CanTap("MenuSpecialOffers/Offer0/Buy"); }, 2));
    // Activates the second offer while the first is still on screen; its status changes at once
    // and its popup has to wait.
    MenuHome::Instance->RefreshUnlocks();
    EXPECT_EQ(Status(1), activated);
    driver.Tap("MenuSpecialOffers/Close");
    EXPECT_TRUE(driver.RunUntil([&] { return driver.CanTap("MenuSpecialOffers/Offer1/Buy"); }, 2));
}

TEST_F(SpecialOffersTest, OffersExpireAfterADayAndTheNextComesAfterTheDelay) {
    ShowBeginOffers();
    driver.Tap("MenuHome/special_offers");
    driver.StayAway(25h);
    driver.Run(3);
    for (int id = 0; id < 3; ++id) EXPECT_EQ(Status(id), expired);
    EXPECT_TRUE(driver.Shows("No offers"));
    // The two waits enclose the delay: 35 hours are too few for offer 3, and 2 more bring it.
    driver.StayAway(35h);
    driver.Run(2);
    EXPECT_EQ(Status(3), none);
    driver.StayAway(2h);
    driver.Run(2);
    // The screen opened from the home menu is still up. Closing it makes room for the popup of
    // offer 3, where the purchase is made.
    driver.Tap("MenuSpecialOffers/Close");
    driver.Tap("MenuSpecialOffers/Offer3/Buy");
    driver.CloseRewards();
    EXPECT_FALSE(MenuSpecialOffers::Instance->IsShow());
    EXPECT_GE(DataBombs::data->bomb_type_count[BombType::barrel], 150);
}

TEST_F(SpecialOffersTest, TheCycleStartsAgainAndThreeLossesBringTheBarrelsOnceThereIsNetworkTime) {
    DataOffers::data->offer_status.Fill(bought);
    DataProgress::data->game_failed = 3;
    // Without network time the losses are still used up and their count goes back to 0, but no new
    // offer may be shown.
    driver.SetNetworkTime(false);
    driver.StayAway(1min);
    SpecialOffersManager::Instance->RefreshNewOfferTimer();
    EXPECT_EQ(DataProgress::data->game_failed, 0);
    EXPECT_FALSE(SpecialOffersManager::Instance->TryToShowNewOffer());

    // The ids -1 and 10 lie just outside the ten statuses, 0 to 9. The array then holds two
    // entries of 1: offer 0, where the cycle starts again, and offer 3, the one that pays barrels.
    SpecialOffersManager::Instance->ActivateNewOffer(-1);
    SpecialOffersManager::Instance->ActivateNewOffer(10);
    EXPECT_TRUE(std::ranges::equal(DataOffers::data->offer_status, std::array{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    // Each activation is saved at once: the barrels' own would otherwise be lost with the count of losses.
    driver.Restart(Driver::Exit::killed);
    EXPECT_TRUE(std::ranges::equal(DataOffers::data->offer_status, std::array{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
