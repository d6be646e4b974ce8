/*
 * Checks the chests earned by winning levels: how many wins each needs, what it holds, and how its
 * screen behaves when tapped, left or scrolled during an opening. Wins and chests taken are set in
 * the saved data. The first test asks the manager directly, while the others go through the screen
 * and compare holdings or counters.
 */
#include "engine/ui/ScrollView.h"
#include "features/chests/ChestStageManager.h"
#include "features/chests/MenuChestsStage.h"
#include "features/tasks/TaskCenterManager.h"
#include "support/HubTest.h"
#include "ui/frame/RewardBundle.h"
#include "ui/home/MenuHelp.h"

namespace {

using LevelChestsTest = HubTest;

TEST_F(LevelChestsTest, AChestsNumberDecidesItsNeedAndItsContents) {
    // The number is how many chests were taken before this one, and wins is what it takes to open
    // it.
    struct Case {
        int number, wins;
        double designs, barrels;
    };
    for (const Case& c :
         {Case{0, 3, 0, 0}, {3, 5, 15, 0}, {5, 7, 20, 5}, {10, 7, 25, 5}, {15, 5, 25, 0}, {30, 5, 30, 0}}) {
        SCOPED_TRACE(c.number);
        DataChestStages::data->chests_taken = c.number;
        // One win short must not be enough, and the next one must be: chest 3 stays shut at 4 wins
        // and opens at 5.
        DataChestStages::data->chests_lvls_done = c.wins - 1;
        EXPECT_FALSE(ChestStageManager::ChestAvailableToOpen());
        ++DataChestStages::data->chests_lvls_done;
        const Holdings before = Holdings::Now();
        ChestStageManager::ApplyChestRewards(ChestStageManager::ChestReward(-1));
        const Gain gain = before.Gain();
        // The first amount varies, so it is compared with itself here and checked on its own
        // below: at least 10 and a multiple of ten.
        EXPECT_EQ(gain, (Gain{gain[0], 0, c.designs, c.barrels, 0, 0, 0}));
        EXPECT_TRUE(gain[0] >= 10 && std::fmod(gain[0], 10) == 0);
    }
}

TEST_F(LevelChestsTest, AnyCardOpensTheReadyChestOnceAndSpareWinsAreLost) {
    // The first chest needs 3 of these 9 wins. The counter then reads "0/3", so the other 6 are
    // not carried over to the next chest.
    DataChestStages::data->chests_lvls_done = 9;
    Unlocks::Set(UnlockType::level_chests, 1);
    const Holdings before = Holdings::Now();
    Tap("MenuHome/level_chests");
    EXPECT_TRUE(MenuHelp::Instance->HandTarget());
    Tap("MenuChestsStage/Chest1");
    CloseRewards();
    driver.Run(1);
    EXPECT_EQ(before.Gain(), (Gain{50, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(driver.Shows("0/3"));

    Tap("MenuChestsStage/Chest2");
    EXPECT_FALSE(MenuRewards::Instance->IsShow());
    // The single line left from the first chest shows that the second tap gave no new rewards.
    EXPECT_EQ(MenuRewards::Instance->ShownRewards().size(), 1u);
    Tap("MenuChestsStage/Back");
    EXPECT_TRUE(driver.CanTap("MenuNavigation/Shop"));

    // Killing the game skips an orderly exit, so what is read next had been saved by the opening
    // itself.
    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(DataChestStages::data->chests_taken, 1);
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::level_chests], 2);
    EXPECT_EQ(DataTasks::data->tasks_type_value[TaskCenterManager::dailies][TasksDailies::open_lvl_chest], 1);
}

TEST_F(LevelChestsTest, AnOpeningSurvivesScrollingAwayAndLeavingKeepsTheChest) {
    DataChestStages::data->chests_lvls_done = 3;
    Tap("MenuHome/level_chests");
    // Tapped without the usual wait, so that leaving interrupts the opening. No rewards appear,
    // and the chest can still be opened on the next visit.
    driver.Tap("MenuChestsStage/Open");
    Tap("MenuChestsStage/Back");
    EXPECT_FALSE(MenuRewards::Instance->IsShow());

    Tap("MenuHome/level_chests");
    // Scrolls to the far end before opening, so the opening starts with the list away from its
    // usual place.
    MenuChestsStage::Instance->node().GetInChildren<ScrollView>()->SetVerticalPosition(0);
    driver.Step(2);
    Tap("MenuChestsStage/Open");
    CloseRewards();
    // Two attempts, but one chest taken: the interrupted one did not count.
    EXPECT_EQ(DataChestStages::data->chests_taken, 1);
}

}  // namespace
