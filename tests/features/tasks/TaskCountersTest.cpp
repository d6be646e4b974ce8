/*
 * Tests the task counters directly on the manager, with no screen involved. The calls change the
 * saved grids, whose first index is the kind of task: dailies, weeklies or achievements. Period
 * changes are set off by hand through EventsManager, which makes each reset visible on its own.
 */
#include "features/tasks/TaskCenterManager.h"
#include "support/OfflineGameTest.h"

namespace {

using Tasks = TaskCenterManager;

class TaskCounters : public OfflineGameTest {
protected:
    // Bound when the fixture is built, after the base class constructor has run, so the save must
    // exist by then.
    DataTasks& saved = *DataTasks::data;
};

TEST_F(TaskCounters, TheLockIgnoresSomeTasksOnly) {
    const auto countAll = [] {
        // One call feeds three counters, one in each row of the grid.
        Tasks::CountOnce(TasksDailies::destroy_build, TasksWeeklies::destroy_builds, TasksAchievements::destroy_builds);
    };
    const auto counts = [&] {
        const SavedGrid<double>& values = saved.tasks_type_value;
        return std::vector{values[0][1], values[1][2], values[2][1]};
    };
    countAll();
    // While the task centre is locked the weekly count stays at 0 and the other two rise. The
    // missed step is not made up later: after the unlock it goes to 1, not 2.
    EXPECT_EQ(counts(), (std::vector<double>{1, 0, 1}));
    DataUser::data->unlockStatus[UnlockType::task_center] = 1;
    countAll();
    EXPECT_EQ(counts(), (std::vector<double>{2, 1, 2}));
}

TEST_F(TaskCounters, ACappedAchievementEndsOnlyWithItsLastStep) {
    constexpr int spins = int(TasksAchievements::spin_fortune_wheel);
    Tasks::SetMaxTaskValue(TasksAchievements::spin_fortune_wheel, 352);
    // A lower value must not replace the higher one, so the counter still holds the first.
    Tasks::SetMaxTaskValue(TasksAchievements::spin_fortune_wheel, 3);
    int claims = 0;
    // The limit of 99 ends the loop even if the achievement were to stay ready for good.
    for (; claims < 99 && Tasks::GetTaskItemState(Tasks::achievements, spins) == TaskState::ready; ++claims) {
        Tasks::AdvanceAchievement(spins);
    }
    EXPECT_EQ(claims, 35);
    EXPECT_EQ(Tasks::GetTaskItemState(Tasks::achievements, spins), TaskState::taken);
    // The 35 steps end at 350, so the 2 spins beyond the last goal are cut off.
    EXPECT_EQ(Tasks::GetTaskValue(Tasks::achievements, spins), 350);
}

TEST_F(TaskCounters, EachPeriodResetsItsOwnRow) {
    // Sixty points reach the chests up to index 2 but not index 3. The new week clears the weekly
    // points and must leave the daily ones as they are.
    saved.tasks_total_coins = {60, 60};
    saved.tasks_chests_state[Tasks::dailies][0] = 1;
    saved.tasks_type_state[Tasks::dailies][TasksDailies::login] = 1;
    EventsManager::Instance->TriggerEvent(EventName::NewWeek);
    EXPECT_FALSE(Tasks::AnyTasksReady(Tasks::weeklies));
    EXPECT_TRUE(Tasks::AnyTasksReady(Tasks::dailies));
    EXPECT_EQ(Tasks::GetTaskChestState(Tasks::dailies, 0), ChestState::opened);
    EXPECT_EQ(Tasks::GetTaskChestState(Tasks::dailies, 2), ChestState::ready);
    EXPECT_EQ(Tasks::GetTaskChestState(Tasks::dailies, 3), ChestState::closed);

    EventsManager::Instance->TriggerEvent(EventName::NewDay);
    EXPECT_EQ(Tasks::GetTaskChestState(Tasks::dailies, 2), ChestState::closed);
    // The claim made before the new day is forgotten, and the login counts again.
    EXPECT_EQ(Tasks::GetTaskItemState(Tasks::dailies, int(TasksDailies::login)), TaskState::ready);
    EXPECT_FALSE(Tasks::AnyTasksReady(Tasks::achievements)) << "one login of two";
    // Read from the file and not from memory, so the new day must already have been written.
    EXPECT_EQ(SaveFile::Read("dataTasks.es3")["tasks_seed_dailies"], 129);
}

}  // namespace
