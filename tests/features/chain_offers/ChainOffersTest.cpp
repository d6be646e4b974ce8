/*
 * Follows two rows of offers, one opened by watching videos and one by purchase, through openings,
 * restarts and new days. An offer opens only when it is the current one of its row, and progress
 * is read from the manager and the saved data. Skipits are granted where videos are needed, each
 * one standing in for a video. Several tests act during an opening on purpose, so the waiting
 * built into the helpers matters.
 */
#include "features/chain_offers/ChainOffersManager.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "features/chain_offers/MenuChainOffers.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "ui/frame/MenuRewards.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using enum ChainOfferType;

namespace {

struct ChainOffersTest : testing::Test {
    static int Current(ChainOfferType type) { return ChainOffersManager::CurrentOffer(type); }
    // Starts an opening but does not wait for its rewards, which leaves room to interrupt it.
    void Tap(const std::string& tile) {
        driver.Tap("MenuChainOffers/" + tile + "/Body");
        driver.Run(0.4f);
    }
    // Opens an offer to the end: the rewards are closed and the row gets a second to move on.
    void Open(const std::string& tile) {
        Tap(tile);
        driver.CloseRewards();
        driver.Run(1);
    }

    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(ChainOffersTest, OffersOpenInOrderAndGiveWhatTheyShowed) {
    // Runs through offers 0 to 99 of both rows: id 7 is offer 3 of the second row.
    for (int id = 0; id < 200; ++id)
        ASSERT_EQ(ChainOffersManager::ChainRewards(id / 2, ChainOfferType(id % 2)).lines.size(), 2u);
    Unlocks::Set(UnlockType::chain_offers, 1);
    driver.Tap("MenuHome/chain_offers");
    // The second offer is tapped before the first and must stay shut.
    Tap("Ad/Offer1");
    EXPECT_EQ(Current(ad), 0);

    // The contents are noted before the opening. Neither a day passing nor the preview of another
    // offer may change what is then shown.
    const RewardBundle shown = ChainOffersManager::ChainRewards(0, ad).Drawn();
    Tap("Ad/Offer0");
    driver.StayAway(24h);
    ChainOffersManager::ChainRewards(5, iap).Preview(Node::Create("Tile"));
    EXPECT_TRUE(std::ranges::equal(MenuRewards::Instance->ShownRewards(), shown.lines))
        << "after a redraw and a preview";
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::chain_offers], 2);

    // Leaving while the row moves on.
    driver.CloseRewards();
    driver.Tap("MenuChainOffers/Close");
    driver.Tap("MenuHome/chain_offers");
    Open("Ad/Offer1");
    EXPECT_EQ(Current(ad), 2);
}

TEST_F(ChainOffersTest, AnOpeningTouchesOnlyItsOwnChainAndVideosAreCappedForTheDay) {
    // The first number belongs to the video row and the second to the purchase row.
    DataOffers::data->chain_offers_opened = {4, 4};
    DataOffers::data->chain_ad_offers_opened = 1;
    RewardBundle().Skipits(6).Grant();
    driver.Tap("MenuHome/chain_offers");
    // Watches one video of the three this offer needs, and the game is killed right after. The
    // "1/3" below shows that the video was kept.
    Tap("Ad/Offer4");
    driver.Restart(Driver::Exit::killed);
    driver.Tap("MenuHome/chain_offers");
    Open("Iap/Offer4");
    EXPECT_EQ(DataUser::data->purchases_count[IAPTypes::chainoffer], 1);
    EXPECT_FALSE(DataOffers::data->chain_offer_iap_unlocked);
    EXPECT_TRUE(driver.Shows("1/3"));

    // Set by hand to see that openings in the video row do not use up the unlock of the other one.
    DataOffers::data->chain_offer_iap_unlocked = true;
    // The second video; the first round of the loop brings the third and opens the offer.
    Tap("Ad/Offer4");
    for (int id = 4; id < 9; ++id) Open("Ad/Offer" + std::to_string(id));
    EXPECT_TRUE(DataOffers::data->chain_offer_iap_unlocked);
    EXPECT_TRUE(driver.Shows("Locked"));
    // The notice of the cap stands below the list, not over its offers.
    Node& lane = *MenuChainOffers::Instance->node().GetInChildren<ScrollView>()->node().parent();  // The first.
    EXPECT_GE(RectTransform::Of(*lane.Find("List")).worldRect().min.y,
              RectTransform::Of(*lane.Find("MaxCap")).worldRect().max.y);
    // The daily cap is reached, so this tap must not count a video. A day later the same tap does.
    Tap("Ad/Offer9");
    EXPECT_EQ(DataOffers::data->chain_ad_offers_watched, 0);

    driver.StayAway(24h);
    EXPECT_FALSE(driver.Shows("Locked"));
    Tap("Ad/Offer9");
    EXPECT_EQ(DataOffers::data->chain_ad_offers_watched, 1);
}

TEST_F(ChainOffersTest, AVideoWatchedDuringAnotherOpeningCountsAndTheOfferOpensWithoutAnother) {
    DataOffers::data->chain_offers_opened = {4, 0};
    // One more video completes the three that this offer needs.
    DataOffers::data->chain_ad_offers_watched = 2;
    RewardBundle().Skipits(6).Grant();
    const auto skipits = [] { return CurrencyManager::Instance->GetCurrency(GameCurrencyType::skipits); };
    driver.Tap("MenuHome/chain_offers");
    driver.Run(0.5f);
    Control& paid = *InterfaceSurvey::FindControl("MenuChainOffers/Ad/Offer4/Body");
    // Found while both tiles are at rest, so the second tap can follow the first at once.
    const Vector2 paidPoint = InterfaceSurvey::TapPoint(paid).value();
    driver.Tap("MenuChainOffers/Iap/Offer0/Body");
    driver.Tap(paidPoint);  // While the other tile shakes.
    // The video counts and costs one skipit, but the offer itself stays unopened because the other
    // row is busy.
    EXPECT_EQ(DataOffers::data->chain_ad_offers_watched, 3);
    EXPECT_EQ(skipits(), 5);
    driver.CloseRewards();
    driver.Run(1);
    EXPECT_EQ(Current(iap), 1);
    EXPECT_EQ(Current(ad), 4);

    Open("Ad/Offer4");
    // The three videos are already there: opening costs nothing more and sets the count back to
    // zero.
    EXPECT_EQ(skipits(), 5);
    EXPECT_EQ(Current(ad), 5);
    EXPECT_EQ(DataOffers::data->chain_ad_offers_watched, 0);
}

}  // namespace
