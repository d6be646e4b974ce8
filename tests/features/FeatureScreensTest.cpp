/*
 * Opens feature screens from the hub the way a player would and checks what they leave behind: the
 * cards they borrowed, the tab bar, the next hint, the reported placement and the reward window.
 * One driver starts the game at home with everything unlocked and the example configuration.
 * Screens are singletons reached through their menu class, and paths name the buttons to tap.
 * Several tests write saved data directly to bring a feature into the state they need.
 */
#include "economy/artifacts/ArtifactsItem.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "features/ad_rewards/AdsRewardsManager.h"
#include "features/ad_rewards/MenuAdsRewards.h"
#include "features/bonus_levels/MenuBonusLevels.h"
#include "features/chain_offers/MenuChainOffers.h"
#include "features/chests/ChestStageManager.h"
#include "features/chests/MenuChestsStage.h"
#include "features/daily/MenuDailyRewards.h"
#include "features/fortune/MenuFortune.h"
#include "features/packs/MenuPackRewards.h"
#include "features/patrol/MenuPatrolRewards.h"
#include "features/progress_rewards/MenuProgressRewards.h"
#include "features/special_offers/MenuSpecialOffers.h"
#include "features/tasks/MenuTaskCenter.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Driver.h"
#include "playtest/Unlocks.h"
#include "ui/frame/CardItem.h"
#include "ui/frame/MenuRewards.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"

#include <gtest/gtest.h>

namespace {

struct FeatureScreensTest : testing::Test {
    // The extra 0.4 seconds let the screen finish its change before the next tap or check.
    void Tap(const std::string& path) {
        driver.Tap(path);
        driver.Run(0.4f);
    }

    Driver driver{{.start = DriverOptions::Start::home,
                   .prepare = Unlocks::All,
                   .remoteConfig = Engine::AssetPath("config/example.json")}};
};

// The screen is kept as a function, so its instance is looked up at the moment of use and not when
// the table is built.
struct Visit {
    const char* button;
    Node& (*screen)();
    const char* wayBack;
};

// Gives the tables one function type for all menus, whatever their class.
template <class Menu>
Node& ScreenOf() {
    return Menu::Instance->node();
}

/// The artifact cards have no lent flag: those on show count.
int CardsShown(Node& screen) {
    // A CardItem can sit under a screen without being in use, so those are filtered by their flag.
    return int(std::ranges::count_if(screen.GetAllInChildren<CardItem>(), &CardItem::CardUsed) +
               screen.GetAllInChildren<ArtifactsItem>().size());
}

// Cards are lent from shared pools; a screen that kept its cards when it closed would leave the next one short.
TEST_F(FeatureScreensTest, EveryScreenShowsAllItsCardsAfterTheOthersHaveBeenVisited) {
    // The order matters: each screen opens after the ones above it have been closed, and from the
    // second round on after all of them.
    const Visit visits[] = {
        {"task_center", ScreenOf<MenuTaskCenter>, "MenuTaskCenter/Close"},
        {"level_chests", ScreenOf<MenuChestsStage>, "MenuChestsStage/Back"},
        {"daily_rewards", ScreenOf<MenuDailyRewards>, "MenuDailyRewards/Close"},
        {"patrol_rewards", ScreenOf<MenuPatrolRewards>, "MenuPatrolRewards/Close"},
        {"fortune_wheel", ScreenOf<MenuFortune>, "MenuFortune/Close"},
        {"pack_rewards", ScreenOf<MenuPackRewards>, "MenuPackRewards/Close"},
        {"ads_rewards", ScreenOf<MenuAdsRewards>, "MenuAdsRewards/Close"},
        {"chain_offers", ScreenOf<MenuChainOffers>, "MenuChainOffers/Close"},
        {"special_offers", ScreenOf<MenuSpecialOffers>, "MenuSpecialOffers/Close"},
        {"progress_rewards", ScreenOf<MenuProgressRewards>, "MenuProgressRewards/Close"},
        {"bonus_levels", ScreenOf<MenuBonusLevels>, "MenuBonusLevels/Close"},
    };
    std::map<std::string, int> firstCounts;
    // The first round records how many cards each screen shows, and the next two must match it. A
    // screen that keeps cards on closing would leave fewer in the pool for the screens visited
    // after it.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [button, screen, wayBack] : visits) {
            Tap(std::string("MenuHome/") + button);
            const int shown = CardsShown(screen());
            if (round == 0) {
                firstCounts[button] = shown;
            } else {
                EXPECT_EQ(shown, firstCounts[button]) << button << " in round " << round;
            }
            Tap(wayBack);
        }
    }
    // Equal counts alone would also hold for a screen that is empty each time, so these five must
    // have shown at least one card.
    for (const char* withCards : {"task_center", "daily_rewards", "fortune_wheel", "chain_offers", "bonus_levels"}) {
        EXPECT_GT(firstCounts[withCards], 0) << withCards;
    }
    // The whole tour must also have logged no error.
    EXPECT_EQ(driver.log.errors(), std::vector<std::string>{});
}

// Each screen hands back to the hub in its own way. Hiding alone, as the currency bar's close-all does, leaves the
// tab bar where it was; only some screens then let the hub go on to its next hint.
TEST_F(FeatureScreensTest, EachScreenHandsBackToTheHubInItsOwnWay) {
    struct Case {
        const char* button;
        const char* wayBack;  ///< Hidden directly when there is none.
        Node& (*screen)();
        // What must be true after leaving: whether the tab bar is on show and whether the next
        // hint has started.
        bool tabBar, hint;
    };
    // The same screen can appear twice, hidden and closed. Patrol rewards brings back neither the
    // bar nor the hint when hidden, but both when closed by its button; progress rewards goes on
    // to the hint and still leaves the bar away.
    const Case cases[] = {
        {"patrol_rewards", nullptr, ScreenOf<MenuPatrolRewards>, false, false},
        {"daily_rewards", nullptr, ScreenOf<MenuDailyRewards>, false, false},
        {"ads_rewards", nullptr, ScreenOf<MenuAdsRewards>, false, true},
        {"task_center", nullptr, ScreenOf<MenuTaskCenter>, false, true},
        {"patrol_rewards", "MenuPatrolRewards/Close", ScreenOf<MenuPatrolRewards>, true, true},
        {"daily_rewards", "MenuDailyRewards/Close", ScreenOf<MenuDailyRewards>, true, true},
        {"progress_rewards", "MenuProgressRewards/Close", ScreenOf<MenuProgressRewards>, false, true},
        {"level_chests", "MenuChestsStage/Back", ScreenOf<MenuChestsStage>, true, true},
    };
    // A reference into the saved status, so each assignment below changes what the hub reads.
    int& pendingHint = HomeFeatures::Status(UnlockType::bonus_levels);
    for (const Case& test : cases) {
        const std::string name = std::string(test.button) + (test.wayBack ? " closed" : " hidden");
        Tap(std::string("MenuHome/") + test.button);
        // The bar is put away while the screen is open. If it shows afterwards, leaving the screen
        // brought it back.
        MenuNavigation::Instance->HideMenu();
        // Set after the screen has opened, so that the hint is waiting at the moment of return.
        pendingHint = HomeFeatures::hintPending;
        if (test.wayBack) {
            Tap(test.wayBack);
        } else {
            test.screen().Get<FeatureScreen>()->HideMenu();
            driver.Run(0.4f);
        }
        EXPECT_FALSE(test.screen().Get<FeatureScreen>()->IsShow()) << name;
        EXPECT_EQ(MenuNavigation::Instance->IsShow(), test.tabBar) << name;
        EXPECT_EQ(MenuHelp::Instance->IsActive(), test.hint) << name;

        // Puts the hub back for the next case: no hint waiting, the bar shown on home and the
        // unlocks read again. Without it a hint or a missing bar would carry over.
        pendingHint = HomeFeatures::seen;
        MenuNavigation::Instance->ShowMenu(MenuNavigation::home);
        MenuHome::Instance->RefreshUnlocks();
        driver.Run(0.4f);
    }
}

// The currency bar's shop shortcut first hides every popup, also in the shop itself. A screen that was not on show
// must then leave everything alone: hiding the bonus levels again would report the player at home while the shop,
// already selected, does not say so again.
TEST_F(FeatureScreensTest, TheShopShortcutInTheShopLeavesThePlayerInTheShop) {
    MenuNavigation::Instance->SelectShop();
    driver.Run(0.6f);
    // The test means nothing unless the player is already reported in the shop, so it stops here
    // otherwise.
    ASSERT_EQ(AnalyticManager::ActivePlacement(), PlacementType::Shop);
    Tap("MenuCurrency/Coins/Plus");
    EXPECT_EQ(AnalyticManager::ActivePlacement(), PlacementType::Shop);
}

// The big picture above a reward is the shop's loot cases' own.
TEST_F(FeatureScreensTest, ChestsOpenWithNoPictureAboveTheirRewards) {
    // Makes one chest ready in each feature before its screen is opened: enough task coins, enough
    // wins, a second active day whose chest is waiting, and enough videos for the day.
    DataTasks::data->tasks_total_coins[TaskCenterManager::dailies] = TaskCenterManager::GetUnlockCoins(0);
    DataChestStages::data->chests_lvls_done = ChestStageManager::GetChestStageLvlUnlockCount();
    DataTime::data->days_active = 2;
    DataRewards::data->daily_chests_days = {2};
    DataAds::data->total_ads_daily = AdsRewardsManager::GetUnlockCount(0);
    // Searches depth first for a node by name and tests each child before going below it. A lambda
    // cannot name itself while its type is being deduced, hence std::function, captured by
    // reference.
    const std::function<Node*(Node&)> picture = [&](Node& node) {
        for (Node* child : node.children()) {
            if (Node* found = child->name() == "Picture" ? child : picture(*child)) return found;
        }
        // The cast gives both return statements the same type, which the deduction requires.
        return static_cast<Node*>(nullptr);
    };
    const struct {
        const char *feature, *chest, *wayBack;
    } chests[] = {
        {"task_center", "MenuTaskCenter/Chest0", "MenuTaskCenter/Close"},
        {"level_chests", "MenuChestsStage/Open", "MenuChestsStage/Back"},
        {"daily_rewards", "MenuDailyRewards/Chest0", "MenuDailyRewards/Close"},
        {"ads_rewards", "MenuAdsRewards/Chest0", "MenuAdsRewards/Close"},
    };
    for (const auto& [feature, chest, wayBack] : chests) {
        Tap(std::string("MenuHome/") + feature);
        Tap(chest);
        // The rewards come up some time after the tap, so the test waits for them instead of a
        // fixed time.
        ASSERT_TRUE(driver.RunUntil([] { return MenuRewards::Instance->IsShow(); })) << feature;
        EXPECT_FALSE(picture(MenuRewards::Instance->node())->active()) << feature;
        driver.CloseRewards();
        // Leaves the feature screen time to settle after the rewards before its own button is
        // tapped.
        driver.Run(1);
        Tap(wayBack);
    }
}

}  // namespace
