/*
 * Works through the task centre: claiming tasks, opening point chests, following the tutorial and
 * leaving for other screens. Task values and points are written to the save, the screen is opened,
 * and the rows or chests are tapped. Rows are named after the number of their task, which lets a
 * test build a control path from an enum value. Rewards and points arrive when the popup closes,
 * so several tests redraw the screen or let time pass while it is still open.
 */
#include "economy/artifacts/MenuArtifacts.h"
#include "economy/shop/MenuShop.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "features/tasks/MenuTaskCenter.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/utils/NumberCalculator.h"
#include "support/HubTest.h"
#include "ui/frame/CardsLogic.h"
#include "ui/home/MenuHelp.h"

namespace {

using Tasks = TaskCenterManager;

class TaskCenterTest : public HubTest {
protected:
    static ScrollView& List() { return *MenuTaskCenter::Instance->node().GetInChildren<ScrollView>(); }
    // Returns the row names in the order of the list's children, so that sorting can be checked as
    // plain text.
    static std::vector<std::string> ShownRows() {
        std::vector<std::string> names;
        for (GoalRow* row : List().node().GetAllInChildren<GoalRow>()) names.emplace_back(row->node().name());
        return names;
    }
    // Returns a reference, so that tests can assign the daily points as well as read them. The
    // save is looked up on each call, which keeps this valid after a restart.
    static int& Points() { return DataTasks::data->tasks_total_coins[Tasks::dailies]; }
};

TEST_F(TaskCenterTest, AClaimPaysItsOwnPointsOnceAndSinksToTheEnd) {
    Tasks::IncreaseTaskValue(TasksDailies::knock_down_dummies, 3);
    Tasks::IncreaseTaskValue(TasksDailies::explode_red_barrels, 9);
    // Cards lent to the screen must all be given back when it closes, so the count is compared
    // again at the end.
    const int lent = CardsLogic::Instance->LentCount();
    Tap("MenuHome/task_center");
    ASSERT_EQ(ShownRows().size(), 14u);
    // The two rows that can be claimed, 0 and 4, come before the rest.
    EXPECT_EQ(ShownRows()[0] + ShownRows()[1] + ShownRows()[2], "Row0Row4Row2");
    // Nine barrels were counted against a goal of five; a daily task shows its progress cut to the
    // goal.
    EXPECT_TRUE(driver.Shows("5/5"));
    EXPECT_TRUE(driver.Shows("Knock down <color=yellow>7<color=white> dummies"));

    Tap("MenuTaskCenter/Row4/Action");
    driver.StayAway(std::chrono::minutes{1});  // Redraws every row under the popup.
    driver.Run(1);
    // Neither the tap nor the redraw may pay the points. They come with the closing of the popup,
    // and the restart below finds 10.
    EXPECT_EQ(Points(), 0);
    CloseRewards();
    EXPECT_EQ(ShownRows().back(), "Row4");
    // A claimed row keeps its button, greyed out under the tick and without a caption.
    const Control* claimed = InterfaceSurvey::FindControl("MenuTaskCenter/Row4/Action");
    ASSERT_TRUE(claimed);
    EXPECT_FALSE(claimed->interactable());
    // A label belongs to the button if its path starts with the button's path, so no such label
    // means no caption.
    EXPECT_TRUE(std::ranges::none_of(InterfaceSurvey::Labels(), [&](const Label* label) {
        return label->node().path().starts_with(claimed->node().path());
    }));
    Tap("MenuTaskCenter/Close");
    EXPECT_EQ(CardsLogic::Instance->LentCount(), lent);

    driver.Restart(Driver::Exit::killed);
    EXPECT_EQ(Points(), 10);
    EXPECT_EQ(Tasks::GetTaskItemState(Tasks::dailies, 4), TaskState::taken);
    EXPECT_EQ(Tasks::GetTaskItemState(Tasks::dailies, 0), TaskState::ready);
}

TEST_F(TaskCenterTest, OpensWhereSomethingIsReadyAndAnAchievementPaysGems) {
    // Marks the one daily task that would be ready as claimed. With no daily left to collect, the
    // screen must open on the achievements, where the chests cannot be tapped.
    DataTasks::data->tasks_type_state[Tasks::dailies][0] = 1;
    Tasks::IncreaseTaskValue(TasksAchievements::make_purchase, 3);
    const Holdings before = Holdings::Now();
    Tap("MenuHome/task_center");
    EXPECT_FALSE(driver.CanTap("MenuTaskCenter/Chest0"));
    EXPECT_TRUE(driver.Shows("3/2"));
    Tap("MenuTaskCenter/Row16/Action");
    CloseRewards();
    EXPECT_EQ(before.Gain(), (Gain{0, 150, 0, 0, 0, 0, 0}));
    // The claim keeps the count of 3 and moves the goal from 2 to 4. Unlike a daily task, an
    // achievement shows a count above its goal, as 3/2 did before.
    EXPECT_TRUE(driver.Shows("3/4"));
}

TEST_F(TaskCenterTest, ChestsPreviewThenPayAndLapseAtMidnight) {
    Tap("MenuHome/task_center");
    Tap("MenuTaskCenter/Chest2");
    ASSERT_EQ(MenuRewards::Instance->ShownRewards().size(), 2u);
    // The chest is not earned yet, so the tap shows its contents, with the random design still
    // undrawn.
    EXPECT_EQ(MenuRewards::Instance->ShownRewards()[1].kind, Reward::Kind::random_design);

    Points() = 140;
    // The points were written behind the screen's back, so it needs a redraw before the chest can
    // be claimed.
    MenuTaskCenter::Instance->RefreshMenu();
    Holdings before = Holdings::Now();
    Tap("MenuTaskCenter/Chest6");
    MenuTaskCenter::Instance->RefreshMenu();
    CloseRewards();
    // The chest has paid already, so another tap must not open the popup again.
    Tap("MenuTaskCenter/Chest6");
    EXPECT_FALSE(MenuRewards::Instance->IsShow());
    EXPECT_EQ(before.Gain(), (Gain{std::round(5 * NumberCalculator::CoinsPerHour(-1)), 200, 30, 10, 1, 1, 2}));

    before = Holdings::Now();
    Tap("MenuTaskCenter/Chest3");
    // The day ends under the open popup. A chest belongs to its day, so closing the popup
    // afterwards pays nothing.
    PassDays(1);
    CloseRewards();
    EXPECT_EQ(before.Gain(), nothingGained);
}

TEST_F(TaskCenterTest, TheTutorialLeadsFromATaskToAChest) {
    // These points and those of the task claimed in the first step together make a chest ready for
    // the second.
    Points() = 10;
    Unlocks::Set(UnlockType::task_center, 1);
    Tap("MenuHome/task_center");
    EXPECT_FALSE(List().vertical);
    for (int step : {1, 2}) {
        // The step is the tutorial state expected before the tap, so each claim must move it on by
        // one. The tap goes to the place the hand points at, not to a named control, which tests
        // the target itself.
        ASSERT_EQ(DataUser::data->unlockStatus[UnlockType::task_center], step);
        ASSERT_TRUE(MenuHelp::Instance->HandTarget());
        driver.Tap(Vector2{MenuHelp::Instance->HandTarget()->node().position()});
        CloseRewards();
    }
    EXPECT_EQ(DataUser::data->unlockStatus[UnlockType::task_center], 3);
    EXPECT_FALSE(MenuHelp::Instance->IsActive());
    EXPECT_TRUE(List().vertical);
}

TEST_F(TaskCenterTest, ARedrawUnderTheRewardPopupBringsBackTheHint) {
    Points() = 20;
    Unlocks::Set(UnlockType::task_center, 2);
    Tap("MenuHome/task_center");
    Tap("MenuTaskCenter/Row0/Action");
    ASSERT_TRUE(MenuRewards::Instance->IsShow());
    driver.StayAway(std::chrono::minutes{1});
    // The claim popup covers the screen during the redraw. The hand must return, and the list must
    // stay held because the tutorial is not finished.
    driver.Run(1);
    EXPECT_TRUE(MenuHelp::Instance->HandTarget());
    EXPECT_FALSE(List().vertical);
}

TEST_F(TaskCenterTest, GoLeavesForTheTasksScreen) {
    // Each task is paired with the button that leads back to the home menu, from where the next
    // round starts.
    const std::pair<TasksDailies, const char*> waysBack[] = {
        {TasksDailies::open_lvl_chest, "MenuChestsStage/Back"},
        {TasksDailies::get_daily_reward, "MenuDailyRewards/Close"},
        {TasksDailies::spin_fortune_wheel, "MenuFortune/Close"},
    };
    const auto go = [&](TasksDailies task) {
        Tap("MenuHome/task_center");
        Tap("MenuTaskCenter/Row" + std::to_string(int(task)) + "/Action");
        EXPECT_FALSE(MenuTaskCenter::Instance->IsShow());
    };
    for (const auto& [task, wayBack] : waysBack) {
        go(task);
        Tap(wayBack);
    }
    go(TasksDailies::purchase_any_shop_item);
    EXPECT_TRUE(MenuShop::Instance->IsShow());
    Tap("MenuNavigation/Home");
    go(TasksDailies::use_artifact);
    EXPECT_TRUE(MenuArtifacts::Instance->IsShow());
    Tap("MenuNavigation/Home");
    // Comes last because its popup is left open and no way back is needed.
    go(TasksDailies::quick_patrol_earnings);
    EXPECT_TRUE(driver.CanTap("MenuPatrolQuickEarnings/Close"));
}

}  // namespace
