/*
 * Keeps the state of the week's daily rewards and of the chests for active days, works out what
 * they hold and grants them. The day and week events update the saved flags and the list of
 * waiting chests, and a state is derived from these and the activity data whenever it is asked
 * for. Claiming has two parts: a Prepare method checks the state and opens the popup, then an
 * Apply method checks again when the popup reports back, marks the reward as taken, grants it,
 * saves and refreshes the menu.
 */
#include "features/daily/DailyRewardsManager.h"

#include "features/daily/MenuDailyRewards.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/events/EventsManager.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberCalculator.h"

namespace {

struct Row {
    double coinHours, gems;
    int designs, simpleKeys, epicKeys, superKeys, fortuneKeys;
};

// Weekday cards and chests share this table; RowAt wraps, so position 20 reads the first row
// again.
constexpr Row rows[] = {
    {5, 50, 0, 0, 0, 0, 0},  {5, 0, 10, 0, 0, 0, 0},   {0, 70, 0, 1, 0, 0, 0},  {15, 0, 0, 0, 0, 0, 0},
    {10, 0, 0, 0, 0, 1, 0},  {15, 20, 15, 0, 0, 0, 0}, {0, 80, 20, 0, 0, 0, 1}, {0, 0, 15, 1, 0, 1, 0},
    {10, 60, 0, 0, 0, 0, 0}, {15, 0, 10, 0, 0, 0, 0},  {0, 70, 0, 0, 0, 1, 0},  {10, 0, 10, 0, 0, 0, 0},
    {0, 0, 0, 2, 0, 0, 2},   {5, 0, 0, 0, 1, 0, 0},    {0, 80, 15, 0, 0, 0, 0}, {20, 0, 20, 0, 0, 1, 0},
    {15, 50, 0, 0, 0, 0, 0}, {0, 50, 15, 0, 0, 0, 0},  {0, 0, 30, 0, 1, 0, 0},  {10, 70, 0, 2, 0, 0, 0},
};

struct SundayRow {
    double coinHours, gems;
    int designs, artifacts;
};

/// By the days from Monday to Saturday that were not missed.
constexpr SundayRow sundayRows[] = {{1, 10, 3, 1},  {2, 20, 5, 3},   {3, 30, 7, 5},    {5, 45, 10, 7},
                                    {7, 50, 15, 9}, {9, 75, 20, 12}, {12, 100, 25, 15}};

/// The table position stands in for the stage, so the coins grow with the days played.
double Coins(double hours, int position) {
    return hours == 0 ? 0 : NumberCalculator::FloorTo(NumberCalculator::CoinsPerHour(position) * hours, 100);
}

/// From the least precious line to the most.
RewardBundle RowAt(int position) {
    const Row& row = rows[position % std::size(rows)];
    // The order of the calls matters: a weekday card shows and grants just the last line.
    return RewardBundle()
        .Coins(Coins(row.coinHours, position))
        .Gems(row.gems)
        .RandomDesigns(row.designs, position)
        .Keys(KeyType::simple, row.simpleKeys)
        .Keys(KeyType::epic, row.epicKeys)
        .Keys(KeyType::super, row.superKeys)
        .Keys(KeyType::fortune, row.fortuneKeys);
}

}  // namespace

void DailyRewardsManager::OnEnabled() {
    Listen(this, EventName::NewDay, &DailyRewardsManager::NewDayEvent);
    Listen(this, EventName::NewWeek, &DailyRewardsManager::NewWeekEvent);
}

void DailyRewardsManager::NewDayEvent() {
    DataRewards& saved = *DataRewards::data;
    const int active = DataTime::data->days_active;
    // An even number of active days earns a chest: 2, 4, 6. Zero is even too and has to be kept
    // out.
    if (active >= 1 && active % 2 == 0) saved.daily_chests_days.push_back(active);
    for (int day = TimeManager::Instance->CurrentDayOfWeekID() + 1; day < daysInWeek; ++day)
        saved.daily_rewards[day] = false;
    saved.Save();
    MenuDailyRewards::Instance->RefreshMenu();
}

void DailyRewardsManager::NewWeekEvent() {
    DataRewards::data->daily_rewards.Fill(false);
    DataRewards::data->Save();
}

// A day that was played stays ready until it is claimed, even when it is past. Today counts as
// next, not skipped, as long as it has no activity.
DayState DailyRewardsManager::GetDailyRewardState(int day) {
    if (DataTime::data->days_activity[day])
        return DataRewards::data->daily_rewards[day] ? DayState::taken : DayState::ready;
    return day < TimeManager::Instance->CurrentDayOfWeekID() ? DayState::skipped : DayState::next;
}

// A reached day that is not in the list counts as opened. With 6 active days and a list of 4
// alone, chest 4 is ready, 2 is opened and 8 is closed.
ChestState DailyRewardsManager::GetDailyChestState(int chest_day) {
    if (DataTime::data->days_active < chest_day) return ChestState::closed;
    return std::ranges::count(DataRewards::data->daily_chests_days, chest_day) > 0 ? ChestState::ready
                                                                                   : ChestState::opened;
}

bool DailyRewardsManager::AnyDailyRewardReady() {
    const std::vector<int>& chests = DataRewards::data->daily_chests_days;
    // Days are appended as they are reached, so the front is the earliest and testing it is
    // enough.
    bool ready = !chests.empty() && chests.front() <= DataTime::data->days_active;
    for (int day = 0; day < daysInWeek; ++day) ready |= GetDailyRewardState(day) == DayState::ready;
    return ready;
}

RewardBundle DailyRewardsManager::DailyItemReward(int day) {
    // Integer division moves the cards one row on for every seven active days: with 15 of them,
    // Wednesday (2) reads position 2 + 2 = 4.
    const int position = day + DataTime::data->days_active / daysInWeek;
    if (day != sunday) return {{RowAt(position).lines.back()}};

    int notMissed = sunday;
    // Days still to come are not skipped, so during the week this is the best that can still be
    // reached. Two missed days give 4, the row with 50 gems and 15 designs.
    for (int earlier = 0; earlier < sunday; ++earlier) notMissed -= GetDailyRewardState(earlier) == DayState::skipped;
    const SundayRow& row = sundayRows[notMissed];
    return RewardBundle()
        .Coins(Coins(row.coinHours, position))
        .Gems(row.gems)
        .RandomDesigns(row.designs, position)
        .RandomArtifact(ArtifactState::common, row.artifacts, position);
}

RewardBundle DailyRewardsManager::ChestRewards(int chest_day) {
    // Chest days are even, so without the added tens the odd rows would go unused. Day 12 reads
    // position 13, and day 22 reads 24, which wraps to row 4.
    return RowAt(chest_day + chest_day / 10);
}

void DailyRewardsManager::PrepareDailyItemReward(int day_id, Node* rewardTransform) {
    if (rewardTransform) return DailyItemReward(day_id).Preview(*rewardTransform);
    if (GetDailyRewardState(day_id) != DayState::ready) return;
    DailyItemReward(day_id).Claim(RewardInfo::reward,
                                  std::bind_front(ApplyDailyItemReward, day_id, DataTime::data->date_next_week));
}

void DailyRewardsManager::ApplyDailyItemReward(int day, int64_t week, const RewardBundle& shown) {
    // The week was bound when the popup opened. After a change of week the same index means
    // another day, which an old popup must not mark.
    if (GetDailyRewardState(day) == DayState::ready && DataTime::data->date_next_week == week) {
        SavedArray<bool>& claimed = DataRewards::data->daily_rewards;
        // The flag is set before the count below, so the weekly task includes this claim.
        claimed[day] = true;
        TaskCenterManager::CountOnce(TasksDailies::get_daily_reward);
        TaskCenterManager::SetMaxTaskValue(TasksWeeklies::get_daily_rewards,
                                           double(std::count(claimed.begin(), claimed.begin() + daysInWeek, true)));
        shown.Grant(RewardBundle::Fanfare::soundAndCounter);
        DataRewards::data->Save();
        DataTasks::data->Save();
    }
    // A redraw under the popup, at a new day or a check of the date, showed the card as still to be claimed.
    MenuDailyRewards::Instance->RefreshMenu();
}

void DailyRewardsManager::PrepareChestRewards(int chest_day) {
    if (GetDailyChestState(chest_day) != ChestState::ready) return;
    ChestRewards(chest_day).Claim(RewardInfo::reward, std::bind_front(ApplyChestRewards, chest_day));
}

void DailyRewardsManager::ApplyChestRewards(int chest_day, const RewardBundle& shown) {
    // Each entry is one chest earned, so only one of them goes.
    std::vector<int>& waiting = DataRewards::data->daily_chests_days;
    const auto earned = std::ranges::find(waiting, chest_day);
    if (earned == waiting.end() || GetDailyChestState(chest_day) != ChestState::ready) return;
    // Erasing keeps the rest in order, which the uses of front() rely on.
    waiting.erase(earned);
    shown.Grant();
    DataManager::SaveAllData();
    MenuDailyRewards::Instance->RefreshMenu();
}
