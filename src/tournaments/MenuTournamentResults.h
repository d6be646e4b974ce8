#pragma once

#include "ui/frame/MenuScreen.h"
#include "ui/frame/RewardBundle.h"

/// Tells how a closed week went and pays for the place; after that, announces a new season.
class MenuTournamentResults : public MenuScreen, public SingleInstance<MenuTournamentResults> {
public:
    /// True if there was something to tell, and it has opened.
    bool ShowMenu();

private:
    void Build() override;
    void RefreshMenu();
    void ShowWeek();
    void ShowSeason();
    void SelectContinue();
    void HideMenu();

    Ref<Image> objRank;
    Ref<Label> textHeader, textNewSeason, textRank, textLeague;
    Ref<Node> rewardsTransform, objRewards;
    bool showsWeek = false;
    RewardBundle placementReward;  ///< As shown; Continue grants it.
};
