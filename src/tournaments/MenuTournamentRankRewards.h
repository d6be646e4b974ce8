#pragma once

#include "tournaments/TournamentManager.h"
#include "ui/frame/MenuScreen.h"

#include <optional>

class CountdownLabel;
class Panel;
class ScrollView;

/// The rewards for reaching each league, which can be earned once in a season.
class MenuTournamentRankRewards : public MenuScreen, public SingleInstance<MenuTournamentRankRewards> {
public:
    void ShowMenu();
    void HideMenu();
    void RefreshMenu();
    void RewardClaimed();

private:
    struct TournamentRankRewardsItem {
        Ref<Panel> imgCard;
        Ref<Button> button;
        Ref<Label> textInfo;
        Ref<Node> rewardTransform, imgMark, objReady;
    };

    void Build() override;
    void Dress(const TournamentRankRewardsItem& item, TaskState state);
    void RefreshContentSize();
    /// On the first ready reward if there is one, else on the player's league.
    void SnapContentField(std::optional<int> firstReady);
    void RankRewardsAction(int id);
    void SelectClose();

    std::array<TournamentRankRewardsItem, TournamentManager::rankRewardCount> rankRewards;
    Ref<CountdownLabel> textTimer;
    Ref<ScrollView> scrollRect;
};
