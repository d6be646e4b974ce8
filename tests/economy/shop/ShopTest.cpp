/*
 * Plays the shop, its purchase offers, the no-ads offer and the banner's close button against a
 * running game, and checks that the player gets what was shown, pays what was asked and keeps it
 * after a restart. The central step is Buy, which compares a snapshot of all tracked holdings
 * before and after a sale, so a wrong extra gift fails as surely as a missing one. RewardBundle
 * serves both as gift and as price. Tests that need configured offers first restart with the
 * example remote config.
 */
#include "economy/ads/AdsSystem.h"
#include "economy/offers/IAPSystem.h"
#include "economy/offers/MenuAdsOffer.h"
#include "economy/shop/MenuShop.h"
#include "economy/shop/ShopManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "economy/wallet/MenuNoCurrency.h"
#include "engine/Engine.h"
#include "engine/locale/Localization.h"
#include "engine/ui/ScrollView.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "publisher/facade/OstrelGlimt.h"
#include "publisher/houseads/HouseAds.h"
#include "ui/frame/MenuBuyPopup.h"
#include "ui/frame/MenuRewards.h"

#include <set>

#include <gtest/gtest.h>

namespace {

using Kind = Reward::Kind;
using enum GameCurrencyType;

double Held(GameCurrencyType type) {
    return CurrencyManager::Instance->GetCurrency(type);
}

/// What the player holds, by the kind, id and rarity of the reward line that would add to it.
using Holdings = std::map<std::tuple<Kind, int, ArtifactState>, double>;

// The map keys match the kind, id and state of a reward line, so Buy can add shown lines and
// subtract costs without a case for each kind. A kind that is missing here would turn up as a
// difference when it is sold.
Holdings HoldingsNow() {
    Holdings held;
    for (GameCurrencyType type : {coins, gems, skipits}) held[{Kind::currency, int(type), {}}] = Held(type);
    for (BombType type : enumValues<BombType>) {
        held[{Kind::design, int(type), {}}] = CurrencyManager::Instance->GetDesign(type);
    }
    const DataShop& shop = *DataShop::data;
    int key = 0;
    // The position in this list becomes the key's id, so the order has to agree with the ids that
    // reward lines carry for keys.
    for (int count : {shop.keys_simple_case, shop.keys_epic_case, shop.keys_super_case, DataFortune::data->spin_keys}) {
        held[{Kind::key, key++, {}}] = count;
    }
    held[{Kind::barrel, 0, {}}] = DataBombs::data->bomb_type_count[BombType::barrel];
    for (int state = 0; state < enumCount<ArtifactState>; ++state) {
        for (int id = 0; id < enumCount<ArtifactFamily>; ++id) {
            held[{Kind::artifact, id, ArtifactState(state)}] = DataArtifacts::data->artifacts_count[state][id];
        }
    }
    return held;
}

class ShopTest : public testing::Test {
protected:
    void Give(const RewardBundle& gift) {
        gift.Grant();
        // Granting changes the data behind the shop's back; the refresh brings its buttons in line
        // with it.
        MenuShop::Instance->RefreshShop();
    }

    void OpenShop() {
        driver.Tap("MenuNavigation/Shop");
        // Opening can start a scroll, and the taps that follow need their targets in place.
        driver.Run(1.5f);
    }

    void RestartWithEverythingOn() {
        // Saves first so that what the test has set up so far is there after the restart.
        DataManager::SaveAllData();
        driver.options.remoteConfig = Engine::AssetPath("config/example.json");
        driver.Restart();
    }

    /// Taps `buttons`, runs `meanwhile` under the reward popup and closes that. The player must then hold what the
    /// popup showed, less `cost`. Returns what it showed.
    std::vector<Reward> Buy(std::initializer_list<const char*> buttons, const RewardBundle& cost = {},
                            const std::function<void()>& meanwhile = {}) {
        SCOPED_TRACE(*buttons.begin());
        // Taken before the first tap, since payment may happen on any of the taps.
        Holdings expected = HoldingsNow();
        for (const char* button : buttons) driver.Tap(button);
        // Waits up to 8 seconds, as some sales play a video before the popup appears.
        EXPECT_TRUE(driver.RunUntil([] { return MenuRewards::Instance->IsShow(); }, 8));
        const std::vector<Reward> shown = MenuRewards::Instance->ShownRewards();
        // Runs after the shown lines were copied and before the popup closes, so an event here
        // lands in the middle of the sale.
        if (meanwhile) meanwhile();
        driver.CloseRewards();
        for (const Reward& line : shown) {
            // Lines without a positive amount change none of the tracked holdings.
            if (line.amount > 0) expected[{line.kind, line.id, line.state}] += line.amount;
        }
        for (const Reward& line : cost.lines) expected[{line.kind, line.id, line.state}] -= line.amount;
        EXPECT_EQ(HoldingsNow(), expected);
        return shown;
    }

    void ExpectSoldOut(const char* button) {
        driver.Tap(button);
        driver.Run(0.5f);
        // Neither the question before a sale nor the reward after it may appear.
        EXPECT_FALSE(MenuBuyPopup::Instance->IsShow() || MenuRewards::Instance->IsShow()) << button;
    }

    void ExpectAllSaved() {
        const Holdings before = HoldingsNow();
        // A kill rather than an ordinary exit, so the holdings must already have been saved.
        driver.Restart(Driver::Exit::killed);
        EXPECT_EQ(HoldingsNow(), before);
    }

    static RewardBundle Gems(double amount) { return RewardBundle().Gems(amount); }
    static RewardBundle Key(KeyType type) { return RewardBundle().Keys(type, 1); }
    // Reads the price on sale now. As an argument of Buy it is evaluated before the taps, so it is
    // the price before the sale.
    static RewardBundle DailyPrice(int slot) { return Gems(ShopManager::Instance->DailyOnSale(slot).offer.price); }

    Driver driver{{.start = DriverOptions::Start::home, .prepare = Unlocks::All}};
};

TEST_F(ShopTest, SalesForGemsKeysAndVideosGiveWhatTheyShowAndSaveIt) {
    OpenShop();
    Give(Gems(5000).Add(Key(KeyType::simple)).Add(Key(KeyType::epic)).Add(Key(KeyType::super)));
    // The key pays for the first opening; with none left, the second costs 50 gems.
    Buy({"MenuShop/SimpleCase/Open"}, Key(KeyType::simple));
    Buy({"MenuShop/SimpleCase/Open"}, Gems(50));
    Buy({"MenuShop/EpicCase/Open"}, Key(KeyType::epic));
    Buy({"MenuShop/EpicCase/Video"});
    EXPECT_FALSE(driver.CanTap("MenuShop/EpicCase/Video"));
    // Ten at once are paid in gems although a super key is held. The key is still there for the
    // single opening that follows.
    EXPECT_EQ(Buy({"MenuShop/SuperCase/OpenTen"}, Gems(2500)).size(), 10u);
    Buy({"MenuShop/SuperCase/Open"}, Key(KeyType::super));
    Buy({"MenuShop/daily0/Buy"});
    Buy({"MenuShop/daily0/Buy"});
    Buy({"MenuShop/daily2/Buy", "MenuBuyPopup/Buy"}, DailyPrice(2));
    ExpectSoldOut("MenuShop/daily2/Buy");
    Buy({"MenuShop/coins0/Buy"});
    Buy({"MenuShop/coins2/Buy", "MenuBuyPopup/Buy"}, Gems(200));

    // Copied by value, to be compared with what the restart loads.
    const std::vector<int> offers = DataShop::data->daily_offers_ids;
    ExpectAllSaved();
    EXPECT_EQ(std::vector<int>(DataShop::data->daily_offers_ids), offers);
    EXPECT_EQ(DataShop::data->ads_gems_count, 2);
    EXPECT_EQ(DataShop::data->daily_offers_left[2], 0);
}

TEST_F(ShopTest, OffersGiveWhatTheyShowAndSaveIt) {
    // The gem packs, stage packs and bundles tested here are set up by the example config.
    RestartWithEverythingOn();
    OpenShop();
    EXPECT_EQ(Buy({"MenuShop/gems2/Buy"}), Gems(3000).lines) << "the month's first is doubled";
    EXPECT_EQ(Buy({"MenuShop/gems2/Buy"}), Gems(1500).lines);
    Buy({"MenuShop/StagePack0/Buy"});
    ExpectSoldOut("MenuShop/StagePack0/Buy");
    Buy({"MenuShop/skipits0/Buy"});
    // Paid with a ticket from the purchase above, so no video is watched and total_ads stays at 0.
    Buy({"MenuShop/SimpleCase/Video"}, RewardBundle().Skipits(1));
    EXPECT_EQ(DataAds::data->total_ads, 0);
    Buy({"MenuShop/DoubleReward/Buy"});
    // Compares whole lists, so the order of the lines counts as well as their amounts.
    EXPECT_EQ(Buy({"MenuShop/Vip/Buy"}), RewardBundle().NoAds().Barrels(100).Skipits(120).Gems(3000).lines);

    ExpectAllSaved();
    // These two entitlements are not part of Holdings and need checks of their own.
    EXPECT_TRUE(AdsSystem::adsRemoved());
    EXPECT_TRUE(IAPSystem::Purchased(IAPTypes::rewarddouble));
}

TEST_F(ShopTest, FeaturesOffersUnlockTheirOwnEntries) {
    // Marks the entry of monthlypack3 as taken beforehand; the purchase below must not put it back
    // to 1.
    DataRewards::data->reward_packs_state[2][3] = 2;
    for (IAPTypes product : {IAPTypes::weeklypack1, IAPTypes::monthlypack3, IAPTypes::progresspath2}) {
        IAPSystem::Instance->TryPurchaseItem(product, {});
    }
    EXPECT_EQ(DataRewards::data->reward_packs_state[1][1], 1);
    // Neighbouring entries stay locked: weeklypack1 opens entry 1 but not 2, and progresspath2
    // leaves path 1 alone.
    EXPECT_EQ(DataRewards::data->reward_packs_state[1][2], 0);
    EXPECT_EQ(DataRewards::data->reward_packs_state[2][3], 2) << "a pack that was taken stays taken";
    EXPECT_EQ(DataRewards::data->progress_rewards_state[1][19], 0);
    EXPECT_EQ(DataRewards::data->progress_rewards_state[2][19], 1);
}

TEST_F(ShopTest, ANewDayInTheMiddleOfASaleChangesNeitherItNorTheNewStock) {
    OpenShop();
    Give(Gems(1000));
    const auto newDay = [] { ShopManager::Instance->NewDayEvent(); };
    Buy({"MenuShop/daily1/Buy", "MenuBuyPopup/Buy"}, DailyPrice(1), newDay);
    // The new day came while the reward was on show. Its fresh stock of one must not be reduced by
    // the sale that began before it.
    EXPECT_EQ(DataShop::data->daily_offers_left[1], 1);

    // Keeps the offer the player was asked about. The day changes while the question is open, and
    // the sale must still give these contents at this price.
    const ShopManager::DailySale asked = ShopManager::Instance->DailyOnSale(1);
    driver.Tap("MenuShop/daily1/Buy");
    newDay();
    EXPECT_EQ(Buy({"MenuBuyPopup/Buy"}, Gems(asked.offer.price)), asked.contents.lines);
}

TEST_F(ShopTest, AShortfallTakesNothingAndLeadsToTheGemPacks) {
    OpenShop();
    // Brings the gems to exactly 180 whatever the player starts with. The case costs 300, so 120
    // are missing.
    Give(Gems(180 - Held(gems)));
    const Holdings before = HoldingsNow();
    driver.Tap("MenuShop/SuperCase/Open");
    driver.Run(0.5f);
    // The angle brackets belong to the label's markup and make sure that 120 is the whole number,
    // not part of a longer one.
    EXPECT_TRUE(driver.Shows(">120<"));
    EXPECT_EQ(HoldingsNow(), before);
    Buy({"MenuGemsAdd/gems0/Buy"});
    EXPECT_FALSE(MenuNoCurrency::Instance->IsShow());
    // The bought pack covers the shortfall, and the same opening now goes through.
    Buy({"MenuShop/SuperCase/Open"}, Gems(300));
}

TEST_F(ShopTest, ItOpensOnWhatThePlayerCameFor) {
    DataProgress::data->stage_total_done = 8;
    DataShop::data->stage_packs_purchased[1] = 1;
    driver.Tap("MenuCurrency/Plus");  // The last is the gems'.
    driver.Run(1.5f);
    EXPECT_TRUE(driver.CanTap("MenuShop/gems0/Buy"));

    driver.Tap("MenuShop/StagePacks/Next");
    EXPECT_TRUE(driver.RunUntil([&] { return driver.CanTap("MenuShop/StagePack1/Buy"); }, 2));
    // Pack 1 is the end of the row: it can be paged no further, and pack 2 is out of reach.
    EXPECT_FALSE(driver.CanTap("MenuShop/StagePacks/Next") || driver.CanTap("MenuShop/StagePack2/Buy"));
}

TEST_F(ShopTest, LeavingTheShopEndsItsScrollSoThatItOpensNextOnItsTopWhenNothingWaits) {
    driver.Tap("MenuNavigation/Shop");
    driver.Step(2);  // The scroll to the free daily offer has begun.
    driver.Tap("MenuNavigation/Home");
    // With no free offer left there is nothing to scroll to. A scroll still running from the first
    // visit would move the view off the top.
    DataShop::data->free_gems_count = DataShop::data->free_coins_count = 0;
    OpenShop();
    // A vertical position of 1 is the top of the scroll view.
    EXPECT_EQ(MenuShop::Instance->node().GetInChildren<ScrollView>()->verticalPosition(), 1);
}

TEST_F(ShopTest, DailyOffersNeitherRepeatNorSellWhatIsLocked) {
    std::set<DailyOfferType> seen;
    std::vector<int> drawn;
    for (int day = 0; day < 60; ++day) {
        // For the first twenty days artifacts are locked, and no offer that needs them may be
        // drawn.
        const bool unlocked = day >= 20;
        DataGame::data->unlockButtons[4] = unlocked;
        ShopManager::Instance->CalculateDailyOffers();
        // Slot 0 is left out because it holds the free gems, which is also why one type is missing
        // from the final count.
        for (int slot = 1; slot < DailyOffer::slots; ++slot) {
            const int id = DataShop::data->daily_offers_ids[slot];
            const DailyOffer offer = ShopManager::Instance->DailyOnSale(slot).offer;
            EXPECT_TRUE(unlocked || !offer.NeedsArtifacts());
            // Looks for the id among the last four draws, across the change of day too. The
            // minimum keeps the range inside the vector at the start: with two ids drawn it goes
            // back two.
            EXPECT_EQ(std::count(drawn.end() - std::min(std::ssize(drawn), 4L), drawn.end(), id), 0);
            drawn.push_back(id);
            seen.insert(offer.type);
        }
    }
    EXPECT_EQ(seen.size(), enumCount<DailyOfferType> - 1u) << "all but the free gems";
}

TEST_F(ShopTest, ASlotNeverDrawnIsDrawnAtTheNextRedrawWithoutANewDay) {
    DataShop::data->free_gems_count = 0;
    OpenShop();
    for (const int slot : {0, 4}) {
        // -1 stands for a slot without a drawn offer. The redraw must fill it with a valid id.
        DataShop::data->daily_offers_ids[slot] = -1;
        MenuShop::Instance->RefreshShop();
        EXPECT_GE(DataShop::data->daily_offers_ids[slot], 0);
    }
    // A full new day would have renewed the free gems, so the 0 shows that only the slots were
    // drawn.
    EXPECT_EQ(DataShop::data->free_gems_count, 0);
}

TEST_F(ShopTest, TheGuaranteesHoldOverTwoHundredCases) {
    // Enough keys for every opening in the loop, so no gems are needed.
    DataShop::data->keys_epic_case = DataShop::data->keys_super_case = 200;
    const auto take = [] {
        const Reward stack = MenuRewards::Instance->ShownRewards().at(0);
        MenuRewards::Instance->HideMenu();
        // Raises anything below rare to rare, since only the better results are guaranteed at
        // fixed openings. The popup is hidden first so that the next opening starts clean.
        return std::max(stack.state, ArtifactState::rare);
    };
    for (int n = 1; n <= 200; ++n) {
        // Every tenth case of either kind gives an epic; the super case turns every fiftieth into
        // a legendary. At n = 20 both give an epic, at n = 50 epic and legendary.
        const ArtifactState sure = n % 10 == 0 ? ArtifactState::epic : ArtifactState::rare;
        ShopManager::Instance->TryOpenLootCaseEpic();
        ASSERT_EQ(take(), sure) << n;
        ShopManager::Instance->TryOpenLootCaseSuper(0);
        ASSERT_EQ(take(), n % 50 == 0 ? ArtifactState::legendary : sure) << n;
    }
    // After the repair the two counters differ by a multiple of ten, so the legendary falls on an
    // opening where an epic would be due: 47 with 5 becomes 45, and 12 with 7 becomes 17.
    for (const auto& [legendary, epic, repaired] :
         {std::array{50, 10, 50}, {47, 5, 45}, {3, 10, 10}, {55, 10, 40}, {12, 7, 17}}) {
        DataShop::data->lootCaseSuperSEquip = legendary;
        DataShop::data->lootCaseSuperEquip = epic;
        ShopManager::RefreshSuperSEquipCount();
        EXPECT_EQ(DataShop::data->lootCaseSuperSEquip, repaired);
    }
}

TEST_F(ShopTest, TheMandatoryOfferAlwaysHasAWayOn) {
    int answers = 0;
    const auto endLevel = [&] {
        DataProgress::data->level_total_done = 11;
        // The mandatory offer is due at a count of 0, so the count is put back before each
        // request.
        DataAds::data->total_fs = 0;
        AdsSystem::Instance->TryShowInterstitialAd([&](bool) { ++answers; }, AdsFSTypes::finish_game);
        driver.Run(0.5f);
        EXPECT_FALSE(driver.CanTap("MenuAdsOffer/Close"));
    };
    // With no ad to load, the watch button must still lead to an answer, or the player would be
    // stuck in a form without a close button.
    HouseAds::Instance->failToLoad = true;
    endLevel();
    driver.Tap("MenuAdsOffer/WatchAd");
    driver.RunUntil([&] { return answers == 1; });
    EXPECT_EQ(answers, 1);

    ASSERT_FALSE(OstrelGlimt::IsInterstitialAvailable());
    MenuAdsOffer::Instance->ShowMenu(false);  // The level ends beneath the voluntary form.
    endLevel();
    driver.Tap("MenuAdsOffer/WatchAd");
    // Checked without running the game on: with no interstitial available the answer comes within
    // the tap.
    EXPECT_EQ(answers, 2);

    endLevel();
    // Buying the pack is the other way out and answers the waiting request too.
    Buy({"MenuAdsOffer/NoAds/Buy"});
    EXPECT_EQ(answers, 3);
}

TEST_F(ShopTest, OnlyThePairOfNoAdsPacksHasTheActionButton) {
    const std::string watch = Tr("ads_offer_watch_ad");
    MenuAdsOffer::Instance->ShowMenu(true);
    driver.Run(0.5f);
    EXPECT_TRUE(driver.CanTap("MenuAdsOffer/WatchAd"));
    // Without the config the form has its WatchAd button, but neither the action button nor its
    // label.
    EXPECT_FALSE(driver.CanTap("MenuAdsOffer/Action") || driver.Shows(watch));

    RestartWithEverythingOn();
    driver.Run(0.5f);
    // True shows the mandatory form, where the action button offers the ad. False shows the
    // voluntary one, where the label must be gone.
    MenuAdsOffer::Instance->ShowMenu(true);
    driver.Run(0.5f);
    EXPECT_TRUE(driver.Shows(watch));
    MenuAdsOffer::Instance->HideMenu();
    MenuAdsOffer::Instance->ShowMenu(false);
    driver.Run(0.5f);
    EXPECT_FALSE(driver.Shows(watch));
    driver.Tap("MenuAdsOffer/Action");
    driver.Run(0.5f);
    EXPECT_FALSE(MenuAdsOffer::Instance->IsShow()) << "the voluntary form's action closes it";
}

TEST_F(ShopTest, AStruckOutPriceIsTheSameMoneyAsThePriceBesideIt) {
    const std::string old = IAPSystem::OldPriceText(IAPTypes::noads, 3), price = IAPSystem::PriceText(IAPTypes::noads);
    const std::string sign = Replaced(Tr("price_text"), "%", "");
    // An empty sign would reduce the search below to the bare tag and let a price without its
    // currency pass.
    ASSERT_FALSE(sign.empty());
    EXPECT_NE(old.find("<s>" + sign), std::string::npos) << old;
    EXPECT_TRUE(old.ends_with(" " + price)) << old;
}

TEST_F(ShopTest, TheBannersCloseButtonOpensTheOfferAndNeverOutlivesIt) {
    RestartWithEverythingOn();
    driver.Run(0.5f);
    AdsSystem::Instance->ShowBanner();
    // The close button appears some time after the banner; half a second is too short for it and
    // 2.5 seconds are enough.
    driver.Run(2.5f);
    driver.Tap("MenuBannerClose/Close");
    driver.Tap("MenuAdsOffer/Close");

    AdsSystem::Instance->HideBanner();
    AdsSystem::Instance->ShowBanner();
    driver.Run(0.5f);
    // Hidden before the button was due. The long run that follows would reveal a delayed
    // appearance that was not cancelled.
    AdsSystem::Instance->HideBanner();
    driver.Run(2.5f);
    EXPECT_FALSE(driver.CanTap("MenuBannerClose/Close"));

    AdsSystem::Instance->ShowBanner();
    driver.Run(2.5f);
    // Makes sure the button is there, so that its absence after the purchase means something.
    ASSERT_TRUE(BannerBackground::RectCloseButton()->activeInScene());
    driver.Tap("MenuBannerClose/Close");
    driver.Tap("MenuAdsOffer/NoAds/Buy");
    driver.CloseRewards();
    EXPECT_FALSE(BannerBackground::RectCloseButton()->activeInScene());
}

}  // namespace
