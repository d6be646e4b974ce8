/*
 * Plays the shared popups through a driver started at home: claims and their reward list, the buy
 * popup and its canvas, lent cards, list culling, messages and the level-up. Tests open a popup
 * through its Instance, let game time pass with Run, and then compare what can be tapped with what
 * the saved data holds. Where a value must outlast the run, the driver restarts as killed and the
 * data is read again. Several waits lie just before and just after a delay, so changing a popup's
 * timing also means changing the numbers here.
 */
#include "economy/artifacts/ArtifactsItem.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "features/tasks/TasksAchievements.h"
#include "framework/data/SaveComponents.h"
#include "framework/events/EventsManager.h"
#include "framework/utils/NumberCalculator.h"
#include "playtest/Driver.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/MenuBuyPopup.h"
#include "ui/frame/MenuInfo.h"
#include "ui/frame/MenuNewUserLvl.h"
#include "ui/frame/MenuRewards.h"
#include "ui/frame/RewardBundle.h"
#include "ui/frame/UIAnimation.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/frame/ViewportVis.h"
#include "ui/kit/Kit.h"

#include <gtest/gtest.h>

namespace {

struct FrameTest : testing::Test {
    static double Gems() { return CurrencyManager::Instance->GetCurrency(GameCurrencyType::gems); }

    // The test framework constructs the fixture anew for each test, so each one begins at home
    // with a driver of its own.
    Driver driver{{.start = DriverOptions::Start::home}};
};

TEST_F(FrameTest, AClaimPaysWhatItShowedOnceAndKeepsIt) {
    const int lentBefore = CardsLogic::Instance->LentCount();
    const double gemsBefore = Gems();
    // The drawn designs cannot be known beforehand. The expected stock therefore starts from what
    // is owned now and grows by the amount of every design line the popup shows, which ties the
    // saved result to the display.
    SavedArray<double> designs = DataArmory::data->designs;
    // Coins(0) is there on purpose: the loop below wants every shown line above 0, so an empty
    // part of a bundle must not become a line.
    const RewardBundle chest = RewardBundle().Gems(30).Coins(0).RandomDesigns(25, -1).Keys(KeyType::fortune, 2);
    const int keys = DataFortune::data->spin_keys + 2;
    chest.Claim(RewardInfo::reward, [](const RewardBundle& shown) { shown.Grant(); });
    for (const Reward& line : MenuRewards::Instance->ShownRewards()) {
        EXPECT_GT(line.amount, 0);
        if (line.kind == Reward::Kind::design) designs[line.id] += line.amount;
    }
    EXPECT_FALSE(driver.CanTap("MenuRewards/Continue"));

    driver.CloseRewards();
    // Hiding the popup after the rewards were closed must not pay a second time: the gems end 30
    // up, not 60. The cards lent for the list have to be back by then as well.
    MenuRewards::Instance->HideMenu();
    EXPECT_EQ(CardsLogic::Instance->LentCount(), lentBefore);
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Gems(), gemsBefore + 30);
    EXPECT_EQ(DataArmory::data->designs, designs);
    EXPECT_EQ(DataFortune::data->spin_keys, keys);
}

TEST_F(FrameTest, ARewardIsNotLostToWhatIsShownNext) {
    const double before = Gems();
    RewardBundle().Gems(5).Claim(RewardInfo::reward, [](const RewardBundle& shown) { shown.Grant(); });
    // A tooltip only displays its 900 gems. Opening it over a claim must still let the claimed 5
    // through, and the tap then leaves no lines on show.
    RewardBundle().Gems(900).ShowTooltip({200, 400, 0}, {});
    driver.Tap(Vector2{270, 700});
    EXPECT_TRUE(MenuRewards::Instance->ShownRewards().empty());
    EXPECT_EQ(Gems(), before + 5);
}

TEST_F(FrameTest, AHiddenMenuTakesNoTapsAndSwitchesOffUnlessShownAgain) {
    MenuBuyPopup& popup = *MenuBuyPopup::Instance;
    const Canvas& canvas = *popup.node().Get<Canvas>();
    int bought = 0;
    auto show = [&] { popup.ShowMenu(RewardBundle().Gems(1), "1", [&] { ++bought; }); };
    show();
    driver.Tap("MenuBuyPopup/Close");
    EXPECT_FALSE(driver.CanTap("MenuBuyPopup/Buy"));
    // The canvas goes off some time after Close, and 1 s later that switch-off is still pending.
    // Showing the popup again has to cancel it, or the canvas would go dark within the next 2 s
    // and Buy could not be tapped.
    driver.Run(1);
    show();
    driver.Run(2);
    driver.Tap("MenuBuyPopup/Buy");
    EXPECT_TRUE(canvas.enabled());
    driver.Run(1.6f);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(bought, 1);
}

TEST_F(FrameTest, TheCanvasAloneCanBeSwitchedOffAndBackAndTheScaleFollowsIt) {
    MenuBuyPopup& popup = *MenuBuyPopup::Instance;
    UIAnimation& anim = *popup.node().Get<UIAnimation>();
    const Canvas& canvas = *popup.node().Get<Canvas>();
    popup.ShowMenu(RewardBundle().Gems(1), "1", {});
    EXPECT_GT(anim.GetActiveScale(), 0);
    driver.Run(2);

    anim.DisableCanvas(true);
    // The two runs enclose the delay: the canvas is still on after 1.4 s and off after 1.6 s. The
    // waits of 1.6 s elsewhere in these tests rest on the same delay.
    driver.Run(1.4f);
    EXPECT_TRUE(canvas.enabled());
    driver.Run(0.2f);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_EQ(anim.GetActiveScale(), 0);
    anim.DisableCanvas(false);
    driver.Run(2);
    EXPECT_TRUE(canvas.enabled());
    EXPECT_TRUE(driver.CanTap("MenuBuyPopup/Buy"));

    // A switch-off begun without a clip takes the taps at once and the canvas after the delay.
    anim.BeginDisableUI();
    EXPECT_FALSE(driver.CanTap("MenuBuyPopup/Buy"));
    driver.Run(1.6f);
    EXPECT_FALSE(canvas.enabled());
    anim.CanvasStatus(true);
    EXPECT_TRUE(canvas.enabled());

    popup.ShowMenu(RewardBundle().Gems(1), "1", {});
    // Refreshing the texts leaves the popup hidden at once, canvas included, even straight after a
    // show. No time passes between the call and the checks.
    anim.RefreshTexts();
    EXPECT_FALSE(anim.IsShown());
    EXPECT_FALSE(canvas.enabled());
}

TEST_F(FrameTest, ArtifactsTakeTheArtifactCardsInTurnAndGiveThemBack) {
    Node& layout = MenuBuyPopup::Instance->node().AddChild("Layout");
    Node& hidden = layout.AddChild("Hidden");
    const Reward artifact{.kind = Reward::Kind::artifact, .id = 2, .amount = 3, .state = ArtifactState::epic};
    ICard& first = CardsLogic::Instance->ShowCard(hidden, artifact);
    auto* card = dynamic_cast<ArtifactsItem*>(&first);
    ASSERT_NE(card, nullptr);
    // The card's item is built from the reward in the order state, id, amount, so the epic state
    // comes first, then 2 and 3.
    EXPECT_EQ(card->Item(), (ArtifactItem{int(ArtifactState::epic), 2, 3}));
    EXPECT_FALSE(card->node().Get<Button>()->enabled()) << "a reward's card only shows";
    // The parent is switched off before the revert, so the search for lent cards has to reach
    // beneath inactive nodes too. A card missed there would stay under the layout instead of
    // returning to CardsLogic.
    hidden.SetActive(false);
    CardsLogic::RevertAllCards(layout);
    EXPECT_FALSE(card->node().active());
    EXPECT_EQ(card->node().parent(), &CardsLogic::Instance->node());

    // Handed out in turn: after all the others, the first moves on even while it is still on show.
    ArtifactsItem* last = nullptr;
    // One card was shown above and 149 follow here, which makes 150. The next request therefore
    // comes round to the first card again; the count has to change along with the number of
    // artifact cards.
    for (int i = 0; i < 149; ++i) last = &CardsLogic::Instance->ShowCard(layout, {2, 1, 1}, true);
    EXPECT_NE(last, card);
    EXPECT_TRUE(last->node().Get<Button>()->enabled()) << "a view-only card opens the artifact's info";
    EXPECT_EQ(&CardsLogic::Instance->ShowCard(layout, {2, 1, 1}, false), &first);
}

TEST(RewardCard, EveryCountedRewardWritesItsAmountAndOnlyAnArtifactOfNoCountGoesWithout) {
    using enum Reward::Kind;
    // Among these cases only the currency is shortened: 15000 coins read x15K, while 12000 random
    // artifacts stay x12000. An amount of 0 is still written for gems but leaves the random
    // artifact without a label.
    const std::pair<Reward, std::string_view> cases[] = {
        {{.kind = currency, .id = int(GameCurrencyType::coins), .amount = 15000}, "x15K"},
        {{.kind = barrel, .amount = 1500}, "x1500"},
        {{.kind = currency, .id = int(GameCurrencyType::gems), .amount = 0}, "x0"},
        {{.kind = random_artifact, .amount = 0}, ""},
        {{.kind = random_artifact, .amount = 12000}, "x12000"},
        {{.kind = no_ads}, ""},
        {{.kind = reward_double}, ""},
    };
    for (const auto& [reward, label] : cases) EXPECT_EQ(reward.label(), label) << int(reward.kind);
}

// An item is culled only when no part of it is in the window: one taller than a low window, whose corners all lie
// outside it, fills the view.
TEST_F(FrameTest, AListItemIsCulledOnlyWhenNoPartOfItIsInSight) {
    MenuBuyPopup::Instance->ShowMenu({}, "1", {});
    const Widget view = Widget(MenuBuyPopup::Instance->node()).Box("View").Size(400, 200);
    // Measured from its centre, the view reaches 200 to each side and 100 up and down. "Above"
    // covers heights 250 to 350 and is clearly out. "Touching" covers 200 to 300 across, so it
    // shares just the edge at 200, and that does not count as being in sight.
    const std::pair<Widget, bool> items[] = {{view.Box("Tall").Size(100, 600), true},
                                             {view.Box("Wide").Size(900, 50), true},
                                             {view.Box("Inside").Size(50, 50).At(-100, 0), true},
                                             {view.Box("Above").Size(100, 100).At(0, 300), false},
                                             {view.Box("Touching").Size(100, 100).At(250, 0), false}};
    for (const auto& [item, shown] : items) item.Add<ViewportVis>();
    ViewportOptimizer& culling = view.Add<ViewportOptimizer>();
    culling.PrepareViewportOptimizer();
    culling.ViewportOptimization(true);
    for (const auto& [item, shown] : items) EXPECT_EQ(item.node().active(), shown) << item.node().name();
}

// A list longer than the popup stays scrollable once all its cards are in, although the reveal has carried it to its
// last card: the player can go back to the first ones.
TEST_F(FrameTest, ALongRewardListCanBeScrolledBackOnceItIsReady) {
    MenuRewards& popup = *MenuRewards::Instance;
    popup.ResetRewards(RewardStyle::reward_window);
    for (int line = 0; line < 20; ++line)
        popup.PrepareReward({.id = int(GameCurrencyType::coins), .amount = 10.0 + line});
    popup.ShowMenu(RewardInfo::reward, {});
    driver.Run(4);
    ASSERT_TRUE(driver.CanTap("MenuRewards/Continue"));
    const ScrollView& list = *popup.node().GetInChildren<ScrollView>();
    // A position near 0 is the end of the list, where the reveal stopped. Dragging downwards by
    // 40% of the view's height pulls earlier cards back in, so the position has to rise.
    EXPECT_LT(list.verticalPosition(), 0.05f);
    const Rect view = list.rect().worldRect();
    driver.Drag(view.center(), view.center() - Vector2{0, view.size().y * 0.4f}, 0.5f);
    driver.Run(1);
    EXPECT_GT(list.verticalPosition(), 0.2f);
    popup.HideMenu();
}

TEST_F(FrameTest, MessagesAndTheVeilEndByThemselvesEvenWhileTimeStands) {
    // With the time scale at 0, anything timed by scaled time would stand still, so the message
    // and the veil must count real time to end.
    Time::SetTimeScale(0);
    MenuInfo::Instance->ShowMenu("first");
    driver.Run(1);
    MenuInfo::Instance->ShowMenu("second");
    EXPECT_TRUE(driver.Shows("first"));
    // This makes 1.8 s since "first" but only 0.8 s since "second". The message is gone, so the
    // second call neither replaced the first nor prolonged it.
    driver.Run(0.8f);
    EXPECT_FALSE(MenuInfo::Instance->IsShow());

    MenuBuyPopup::Instance->ShowMenu({}, "1", {});
    EventsManager::Instance->TriggerEvent(EventName::ProcessingStart, false);
    // No event that ends the processing is sent. The veil keeps taps from the popup beneath it at
    // 9.5 s and has lifted by itself at 10.5 s.
    driver.Run(9.5f);
    EXPECT_FALSE(driver.CanTap("MenuBuyPopup/Buy"));
    driver.Run(1);
    EXPECT_TRUE(driver.CanTap("MenuBuyPopup/Buy"));
}

TEST_F(FrameTest, AChainOfLevelsCostsTheSameForEachAndItsNextPriceIsSaved) {
    // From level 9 on a level costs more, so a chain from 8 that priced each level anew would gain one less.
    DataUser::data->user_level = 8;
    // This has to follow the change of level, because GetUpgradeExp prices from the current level.
    // The stored price is what the chain below pays for each of its levels.
    const double price = DataRewards::data->expNewUserLvl = NumberCalculator::GetUpgradeExp();
    auto achieved = [] { return DataTasks::data->tasks_type_value[2][int(TasksAchievements::reach_player_level)]; };
    RewardBundle().Exp(price - 1).Grant();
    EXPECT_FALSE(MenuNewUserLvl::Instance->VerifyNewUserLvl());
    driver.Run(1);
    EXPECT_FALSE(driver.CanTap("MenuNewUserLvl/Continue"));
    EXPECT_FALSE(driver.Shows("12"));

    // Together with the earlier price - 1 this makes three prices plus 7. Three levels are paid, 8
    // to 11, and 7 exp stay in the wallet. The popup and the task count from one, so both say 12
    // for a stored 11.
    RewardBundle().Exp(price * 2 + 8).Grant();
    EXPECT_TRUE(MenuNewUserLvl::Instance->VerifyNewUserLvl());
    EXPECT_EQ(DataUser::data->user_level, 11);
    driver.Run(1);
    EXPECT_TRUE(driver.CanTap("MenuNewUserLvl/Continue"));
    EXPECT_TRUE(driver.Shows("12"));
    const double nextPrice = DataRewards::data->expNewUserLvl;
    EXPECT_GT(nextPrice, price);
    EXPECT_EQ(nextPrice, NumberCalculator::GetUpgradeExp());

    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataUser::data->user_level, 11);
    EXPECT_EQ(DataRewards::data->expNewUserLvl, nextPrice);
    EXPECT_EQ(CurrencyManager::Instance->GetCurrency(GameCurrencyType::exp), 7);
    EXPECT_EQ(achieved(), 12);
}

TEST_F(FrameTest, NeitherAFreeLevelNorOneBeyondTheLastIsGained) {
    RewardBundle().Exp(500).Grant();
    // The 500 exp would cover each of these prices, so it is the guards that refuse. A price of 0
    // or less would never use up the exp in a chain of levels, and 99,999 lies beyond the last
    // level although its price of 100 is affordable.
    for (const auto& [level, price] : {std::pair{0, 0.0}, {0, -5.0}, {99'999, 100.0}}) {
        DataUser::data->user_level = level;
        DataRewards::data->expNewUserLvl = price;
        EXPECT_FALSE(MenuNewUserLvl::Instance->VerifyNewUserLvl()) << level << " " << price;
        EXPECT_EQ(DataUser::data->user_level, level);
        EXPECT_EQ(CurrencyManager::Instance->GetCurrency(GameCurrencyType::exp), 500);
    }
}

}  // namespace
