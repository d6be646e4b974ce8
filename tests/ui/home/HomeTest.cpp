/*
 * Checks the hub from a player's side: which feature unlocks when, where the helping hand points,
 * how tabs and bomb icons take taps, and how the path walks after a win. Tests prepare saved data
 * through the driver's options, then tap or refresh the hub and read statuses, the hand's target
 * or the path's letters. A feature goes from locked through hintPending to seen, and the tests set
 * that status directly to move the queue along. Restarts as killed show which steps had been saved
 * by that moment.
 */
#include "engine/core/Enum.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventLog.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/progress/ProgressRewards.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "publisher/facade/OstrelGlimt.h"
#include "support/FakeAds.h"
#include "ui/frame/MenuRewards.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/home/MenuNavigation.h"
#include "ui/home/MenuUnlock.h"
#include "ui/home/ProgressItem.h"
#include "ui/home/UnlockRules.h"
#include "ui/level/MenuGameBombsItem.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using enum UnlockType;
using HomeFeatures::Status;

DriverOptions AtHome(std::function<void()> prepare = {}) {
    return {.start = DriverOptions::Start::home, .prepare = std::move(prepare)};
}

DriverOptions AfterAWin(int stages, int levels) {
    // progress_new is what makes the path walk at the next start. The win is saved here, so a run
    // that is killed before the walk has finished can find it again.
    return AtHome([=] {
        Unlocks::All();
        DataProgress::data->stage_total_done = stages;
        DataProgress::data->world_lvls_done = levels;
        DataProgress::data->progress_new = true;
        DataManager::SaveAllData();
    });
}

std::string HandTarget() {
    // Without a target the result is an empty string, so tests can compare a hidden hand in the
    // same way as a pointing one.
    const RectTransform* target = MenuHelp::Instance->HandTarget();
    return target ? target->node().name() : "";
}

/// One letter an item: done, active, next.
std::string Path() {
    std::string states;
    // The state's number picks the letter, so the states must keep the order done, active, next
    // from 0; reordering them would change every expected path.
    for (const ProgressItem* item : MenuHomeProgress::Instance->ProgressItems()) states += "dan"[int(item->MyState())];
    return states;
}

TEST(HomeUnlocks, FeaturesComeInTheirOrderAsThePlayerUsesThem) {
    Driver driver(AtHome());
    const auto unlockedAt = [](int levels) {
        DataProgress::data->level_total_done = levels;
        std::string names;
        while (const auto next = NextUnlock()) {
            // Marking the feature seen lets NextUnlock go on to the following one, and without it
            // the loop would not end. The statuses stay between calls, so each call lists just
            // what has newly become due.
            Status(*next) = HomeFeatures::seen;
            names += std::string(EnumName(*next)) + " ";
        }
        return names;
    };
    EXPECT_EQ(unlockedAt(1), "");
    EXPECT_EQ(unlockedAt(2), "nav_talents ");
    EXPECT_EQ(unlockedAt(3), "level_chests nav_upgrades ");
    EXPECT_EQ(unlockedAt(4), "fortune_wheel ");
    EXPECT_EQ(unlockedAt(8), "tournaments ") << "the shop and the daily rewards wait for an artifact";
    // The level count stays at 8; the first owned artifact alone brings the artifacts tab and the
    // three features queued behind it.
    DataArtifacts::data->artifacts_count[0][0] = 1;
    EXPECT_EQ(unlockedAt(8), "nav_artifacts daily_rewards nav_shop special_offers ");
    DataUser::data->user_level = 4;
    DataAds::data->total_ads_daily = 2;
    EXPECT_EQ(unlockedAt(9), "progress_rewards ads_rewards ");

    // At three levels nav_upgrades came after level_chests. Locked again, it is due once more, but
    // it has to wait as long as level_chests is merely hintPending.
    Status(nav_upgrades) = HomeFeatures::locked;
    Status(level_chests) = HomeFeatures::hintPending;
    EXPECT_EQ(unlockedAt(9), "") << "a feature that was never opened does not count as seen";
}

TEST(HomeUnlocks, OnlyTheLandingUnlocksAndThenTheHandPointsAtTheTab) {
    Driver driver(AtHome([] {
        DataProgress::data->level_total_done = 2;
        DataManager::SaveAllData();
    }));
    driver.Tap("MenuUnlock/Continue");
    // After 0.3 s the unlock is still on its way, so a kill here leaves the feature locked and the
    // popup comes again. The 2 s further down are enough for it to land.
    driver.Run(0.3f);
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Status(nav_talents), HomeFeatures::locked);

    driver.Tap("MenuUnlock/Continue");
    driver.Run(2);
    EXPECT_EQ(HandTarget(), "Talents");
    // While the hand points at the tab, other targets are blocked, Begin included. That still
    // holds after the restart, where Talents can be tapped and Shop cannot.
    EXPECT_FALSE(driver.CanTap("MenuHome/Begin"));
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Status(nav_talents), HomeFeatures::hintPending);
    EXPECT_TRUE(driver.CanTap("MenuNavigation/Talents"));
    EXPECT_FALSE(driver.CanTap("MenuNavigation/Shop"));
}

TEST(HomeHub, HintsComeOneAtATimeAndNeverTrapThePlayer) {
    Driver driver(AtHome([] {
        // The bonus levels are given a status too, yet the hand must pass over them, which is why
        // they are absent from the expected order below.
        for (UnlockType type : {level_chests, daily_rewards, bonus_levels, nav_shop, nav_upgrades})
            Unlocks::Set(type, 1);
    }));
    for (const auto& [type, button] :
         {std::pair{level_chests, "level_chests"}, {daily_rewards, "daily_rewards"}, {nav_upgrades, "Upgrades"}}) {
        EXPECT_EQ(HandTarget(), button) << "the bonus levels are switched off";
        // This stands in for the player opening the feature. The old hint is hidden before the
        // refresh, which then picks the next feature in line.
        Status(type) = HomeFeatures::seen;
        MenuHelp::Instance->HideHelp();
        MenuHome::Instance->RefreshUnlocks();
    }
    EXPECT_EQ(HandTarget(), "Shop");

    driver.Run(0.5f);
    // A tap away from the target dismisses the hand although the shop was not opened, and Begin
    // works again right after it.
    driver.Tap(Vector2{270, 500});
    EXPECT_EQ(HandTarget(), "");
    // The log starts after the setup, so Take returns just the events that the tap on Begin sets
    // off, in their order.
    auto& events = EventLog<EventName::LevelPrepare, EventName::LevelStart>::Start();
    driver.Tap("MenuHome/Begin");
    EXPECT_EQ(events.Take(), "LevelPrepare LevelStart");
    EXPECT_FALSE(MenuNavigation::Instance->IsShow() || MenuHomeProgress::Instance->IsShow());
}

TEST(HomeHub, AHintWaitsForTheLevelUpPopupHoweverOftenTheHubRefreshes) {
    Driver driver(AtHome());
    Status(level_chests) = HomeFeatures::hintPending;
    // The exp added equals the price of one level, so the level-up popup is due. The hub refreshes
    // twice because a repeated refresh must not slip the waiting hint in ahead of it.
    CurrencyManager::Instance->AddCurrency(GameCurrencyType::exp, DataRewards::data->expNewUserLvl, false, false);
    for (int refresh = 0; refresh < 2; ++refresh) MenuHome::Instance->RefreshUnlocks();
    EXPECT_EQ(HandTarget(), "");
    driver.Tap("MenuNewUserLvl/Continue");
    EXPECT_EQ(HandTarget(), "level_chests");
}

TEST(HomeHub, TheRatingPromptIsOfferedAfterTheTabsHints) {
    Driver driver(AtHome([] { Unlocks::Set(nav_upgrades, 1); }));
    // Eleven finished games are enough here for the prompt to be due. It can be closed while the
    // hand keeps Upgrades as its target, so neither one drops the other.
    for (int game = 0; game < 11; ++game) OstrelGlimt::OnGameFinished(true, 100, {});
    MenuHome::Instance->RefreshUnlocks();
    driver.Run(0.5f);
    EXPECT_TRUE(driver.CanTap("Rating/Close"));
    EXPECT_EQ(HandTarget(), "Upgrades");
}

TEST(HomeHub, TabsSwapTheScreensAndCountOnlyArtifactsInStock) {
    Driver driver(AtHome(Unlocks::All));
    DataArtifacts& artifacts = *DataArtifacts::data;
    for (int slot = 0; slot < 3; ++slot) {
        artifacts.equipped_info[slot] = {0, slot, 1};
        // The slot's number doubles as its stock, so the artifact equipped in slot 0 has none
        // left. Three are equipped and two are in stock, hence 2/3.
        artifacts.artifacts_count[0][slot] = slot;
    }
    MenuNavigation::Instance->RefreshNavigation();
    EXPECT_TRUE(driver.Shows("2/3"));

    driver.Tap("MenuNavigation/Upgrades");
    EXPECT_FALSE(MenuHome::Instance->IsShow());
    driver.Run(0.5f);
    driver.Tap("MenuNavigation/Home");
    driver.Run(0.5f);
    EXPECT_TRUE(driver.CanTap("MenuHome/Begin"));
    EXPECT_TRUE(driver.Shows("Stage reward"));
}

// The bomb icons lie on Begin: one with nothing to offer leaves the tap to it.
TEST(HomeHub, TheBombIconsLeaveTapsToBeginUnlessTheyOfferBarrels) {
    Driver driver(AtHome([] { DataBombs::data->bomb_type_count[BombType::barrel] = 0; }));
    FakeAds::Install();
    // The barrels belong to the last bomb, so their icon is found from the number of bombs rather
    // than by a fixed name.
    const auto barrels = fmt::format("MenuHome/Bomb{}", BombManager::Instance->GameBombs().size() - 1);
    driver.Tap(barrels);
    driver.Run(0.5f);
    EXPECT_EQ(DataBombs::data->bomb_type_count[BombType::barrel], BombManager::RvBarrelAdd());
    EXPECT_FALSE(SessionData::data->InGame) << "a tap for barrels began the level";
    const MenuGameBombsItem& first = *MenuHome::Instance->node().GetInChildren<MenuGameBombsItem>();
    // The tap goes to the centre of the first icon by position, not by the icon's path, so that it
    // can fall through to Begin lying beneath.
    driver.Tap(first.node().Get<RectTransform>()->worldRect().center());
    EXPECT_TRUE(driver.RunUntil([] { return SessionData::data->InGame; }));
}

TEST(HomePath, AWinWalksOneStepBeforeTheHubOpens) {
    Driver driver(AfterAWin(3, 2));
    EXPECT_FALSE(MenuHome::Instance->IsShow() || MenuNavigation::Instance->IsShow());
    // Asking for the shop while the path is still walking must not take the place of the hub,
    // which has to open afterwards all the same.
    MenuNavigation::Instance->SelectShop();
    ASSERT_TRUE(driver.RunUntil([] { return MenuHome::Instance->IsShow(); }, 2));
    EXPECT_EQ(Path(), "ddddddannnnnnnnn");
    driver.Run(0.5f);
    // Three finished stages put the player in the fourth, so the label reads 4.2.
    EXPECT_TRUE(driver.Shows("Level: 4.2") && driver.Shows("Continue"));
    driver.Restart(Driver::Exit::killed);
    // The flag is cleared and saved with the walk, so the next start does not walk the same step
    // again.
    EXPECT_FALSE(DataProgress::data->progress_new);
}

TEST(HomePath, AStageRewardIsPaidOnceEvenIfTheGameDiesOverIt) {
    Driver driver(AfterAWin(2, 0));
    const auto coins = [] { return CurrencyManager::Instance->GetCurrency(GameCurrencyType::coins); };
    const auto artifacts = [] {
        int count = 0;
        for (int owned : DataArtifacts::data->artifacts_count[0]) count += owned;
        return count;
    };
    const double before = coins();
    ASSERT_TRUE(driver.RunUntil([] { return MenuRewards::Instance->IsShow(); }, 2));
    // With the popup open the fourth item is still the active one. The path moves on to "dddda"
    // once the reward has been closed.
    EXPECT_EQ(Path(), "dddannnnnnnnnnnn");
    // The artifact is handed over with the popup, the coins only when it closes.
    EXPECT_EQ(artifacts(), ProgressRewards::GetEquipCount(2));
    EXPECT_EQ(coins(), before);
    // Killed before the popup closes, the run loses the artifact it had already handed over: the
    // count is back at 0. The whole reward then comes once more, so nothing is paid in part.
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(artifacts(), 0);
    driver.CloseRewards();
    ASSERT_TRUE(driver.RunUntil([] { return MenuHome::Instance->IsShow(); }, 2));
    EXPECT_EQ(Path(), "ddddannnnnnnnnnn");

    // The second kill comes after the payment. The hub now opens directly, and coins and artifacts
    // are up by exactly one reward, so payment and progress were both saved.
    driver.Restart(Driver::Exit::killed);
    EXPECT_TRUE(MenuHome::Instance->IsShow());
    EXPECT_EQ(coins(), before + ProgressRewards::GetRewardCoins(2));
    EXPECT_EQ(artifacts(), ProgressRewards::GetEquipCount(2));
    EXPECT_EQ(ProgressRewards::GetRewardCoins(1), 100);
}

}  // namespace
