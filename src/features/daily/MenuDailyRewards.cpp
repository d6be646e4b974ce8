/*
 * Fills the daily rewards popup from the saved data and answers taps on its cards and chests. In
 * Redraw the hints come last, because they read the icon states that RefreshChests has just set. A
 * tap on a ready card or chest paints it as taken at once and then hands over to
 * DailyRewardsManager, which grants the reward when its own popup closes and asks for a refresh.
 */
#include "features/daily/MenuDailyRewards.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/DataRewards.h"
#include "framework/data/DataTime.h"
#include "framework/time/TimeManager.h"
#include "ui/frame/ChestIcon.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/LocConstants.h"
#include "ui/home/MenuHelp.h"
#include "ui/kit/Panel.h"
#include "ui/kit/ProgressBar.h"

namespace {

constexpr int claimDayStep = 1, openChestStep = 2;  ///< Of the tutorial.

/// How full the bar is, by the days into the block. It reaches each chest on that chest's day.
constexpr float sliderOffsets[] = {0, 0.047f, 0.154f, 0.259f, 0.356f, 0.469f, 0.584f, 0.684f, 0.794f, 0.896f, 1};

}  // namespace

float MenuDailyRewards::BarShare(int daysIntoBlock) {
    // The table has blockDays + 1 entries, for 0 to 10 days. The clamp matters when an old chest
    // holds the block back: 23 active days in block 0 give a full bar.
    return sliderOffsets[std::clamp(daysIntoBlock, 0, blockDays)];
}

void MenuDailyRewards::ShowMenu() {
    if (OpenOverHub()) Redraw();
}

void MenuDailyRewards::Redraw() {
    RefreshChests();
    RefreshDays();
    const bool lastDay = TimeManager::Instance->CurrentDayOfWeekID() == DailyRewardsManager::sunday;
    text_next_reward->Follow(TimerType::day_refresh,
                             Tr(lastDay ? "daily_reward_reset" : "daily_reward_next") + " <color=yellow>");
    RefreshHints();
}

void MenuDailyRewards::RefreshChests() {
    const int currentDay = DataTime::data->days_active;
    text_total_days->SetText(fmt::format("{}\n{}", LocConstants::Days(), currentDay));

    // The block of the oldest chest that is still shut.
    const std::vector<int>& waiting = DataRewards::data->daily_chests_days;
    // Taking 1 off first keeps a block's last day inside it: day 10 gives 9 / 10 * 10 = 0, day 11
    // gives 10. A waiting chest of day 4 keeps block 0 on show even at day 23.
    const int blockStart = std::max(0, (waiting.empty() ? currentDay : waiting.front()) - 1) / blockDays * blockDays;
    int day = blockStart;
    for (DailyRewardsChest& chest : reward_chests) {
        // Chests stand on every second day, so the block that starts at 10 has 12, 14, 16, 18 and
        // 20.
        chest.dayNumber = day += 2;
        chest.text_lvl->SetText(std::to_string(day));
        chest.SetChestState(DailyRewardsManager::GetDailyChestState(day));
    }
    slider_days->SetValue(BarShare(currentDay - blockStart));
}

void MenuDailyRewards::DailyRewardsChest::SetChestState(ChestState state) const {
    icon->SetState(state);
    badge->SetActive(state == ChestState::ready);
    tick->SetActive(state == ChestState::opened);
}

void MenuDailyRewards::PrepareDailyReward(int reward_id) {
    SetRewardState(reward_id, DailyRewardsManager::GetDailyRewardState(reward_id));
    // Passing a node asks for a preview, so nothing is claimed here.
    DailyRewardsManager::PrepareDailyItemReward(reward_id, reward_items[reward_id].rewardTransform.get());
}

void MenuDailyRewards::RefreshDays() {
    int notSkipped = 0;
    for (int day = 0; day < DailyRewardsManager::daysInWeek; ++day) {
        PrepareDailyReward(day);
        notSkipped += DailyRewardsManager::GetDailyRewardState(day) != DayState::skipped;
    }
    const char* days = notSkipped <= 1 ? "daily_1_day" : notSkipped <= 4 ? "daily_2_4_days" : "daily_5_7_days";
    // Two passes: the first puts in the day phrase, the second puts the number in for the percent
    // sign that the phrase brings along.
    const std::string activity = Replaced(Tr("daily_reward_super_activity"), "%", Highlighted(Tr(days)));
    text_sunday_info->SetText(Tr("daily_reward_super") + '\n' + Replaced(activity, "%", std::to_string(notSkipped)));
}

void MenuDailyRewards::RefreshHints() {
    MenuHelp& help = *MenuHelp::Instance;
    help.HideHelp();
    if (TutorialStep() == claimDayStep) {
        for (int day = 0; day < DailyRewardsManager::daysInWeek; ++day) {
            if (DailyRewardsManager::GetDailyRewardState(day) != DayState::ready) continue;
            return help.ShowHelp(HelpType::leftHand, reward_items[day].img_card->rect());
        }
        // With no day to claim, the hint has nothing to point at, so the step is finished and the
        // chest step is tried at once.
        FinishTutorialStep(claimDayStep);
    }
    if (TutorialStep() != openChestStep) return;
    for (const DailyRewardsChest& chest : reward_chests) {
        if (chest.icon->state() == ChestState::ready) return help.ShowHelp(HelpType::leftHand, chest.icon->rect());
    }
}

void MenuDailyRewards::OpenDailyReward(int day) {
    if (DailyRewardsManager::GetDailyRewardState(day) != DayState::ready) return Sound(SndInterface::click_locked);
    Sound(SndInterface::click_select);
    SetRewardState(day, DayState::taken);
    DailyRewardsManager::PrepareDailyItemReward(day);
    FinishTutorialStep(claimDayStep);
}

void MenuDailyRewards::OpenChest(const DailyRewardsChest& chest) {
    // The icon's state decides, not the saved list, so a second tap before the reward is granted
    // finds the chest opened.
    switch (chest.icon->state()) {
    case ChestState::opened: return Sound(SndInterface::click_locked);
    case ChestState::closed:
        return DailyRewardsManager::ChestRewards(chest.dayNumber)
            .ShowTooltip(chest.icon->node().position(), {0, 45, 0});
    case ChestState::ready:
        Sound(SndInterface::click_select);
        Sound(SndInterface::keys);
        chest.SetChestState(ChestState::opened);
        DailyRewardsManager::PrepareChestRewards(chest.dayNumber);
        FinishTutorialStep(openChestStep);
    }
}
