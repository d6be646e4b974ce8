/*
 * Declares the daily rewards popup, which keeps references to the nodes that Build creates and
 * repaints them in Redraw. Progress is read from the saved data at each redraw; what is remembered
 * here between redraws, beside the references, is the day number of each chest.
 */
#pragma once

#include "features/FeatureScreen.h"
#include "features/daily/DailyRewardsManager.h"

class ChestIcon;
class CountdownLabel;
class Panel;
class Widget;

/// The popup of the daily rewards: the chests of the current ten days, and the week's seven cards.
class MenuDailyRewards : public FeatureScreen, public SingleInstance<MenuDailyRewards> {
public:
    MenuDailyRewards()
        : FeatureScreen({.feature = UnlockType::daily_rewards,
                         .placement = PlacementType::DailyRewards,
                         .handback = Handback::redraw,
                         .closing = Closing::hideFirst}) {}

    void ShowMenu();

private:
    // Must stay even, as a chest stands on every second day, and the bar's table needs one entry
    // more than this.
    static constexpr int blockDays = 10;

    struct DailyRewardsChest {
        Ref<ChestIcon> icon;
        Ref<Label> text_lvl;
        Ref<Node> badge, tick;
        int dayNumber = 0;

        // Const, because it changes the nodes behind the references and not the struct, so
        // OpenChest can call it on a const chest.
        void SetChestState(ChestState state) const;
    };
    struct DailyRewardsItem {
        Ref<Panel> img_card;
        Ref<Node> rewardTransform, img_mark, highlight;
        Ref<Image> img_icon;
    };

    // Shared by Build and RefreshChests, so the chests sit where the bar's end arrives on their
    // days.
    static float BarShare(int daysIntoBlock);

    void Build() override;
    void Redraw() override;
    void BuildDay(Widget card, int day);
    /// The weekday card `reward_id`: its state and what it holds.
    void PrepareDailyReward(int reward_id);
    void SetRewardState(int day, DayState state);
    void RefreshChests();
    void RefreshDays();
    void RefreshHints();
    void OpenDailyReward(int day);
    void OpenChest(const DailyRewardsChest& chest);

    std::array<DailyRewardsChest, blockDays / 2> reward_chests;
    std::array<DailyRewardsItem, DailyRewardsManager::daysInWeek> reward_items;
    Ref<Label> text_total_days, text_sunday_info;
    Ref<CountdownLabel> text_next_reward;
    Ref<ProgressBar> slider_days;
};
