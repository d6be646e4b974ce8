#pragma once

#include "features/FeatureScreen.h"

class CountdownLabel;
class ScrollView;
class TournamentItem;

/// The league's table with its zones, the season, and the time left in the week.
class MenuTournament : public FeatureScreen, public SingleInstance<MenuTournament> {
public:
    MenuTournament()
        : FeatureScreen({.feature = UnlockType::tournaments,
                         .placement = PlacementType::Tournaments,
                         .side = NavAnimType::left,
                         .bars = Bars::hidden,
                         .handback = Handback::resumeAll,
                         .closing = Closing::back}) {}

    void ShowMenu();
    void RefreshHighlights();

private:
    void Build() override;
    void Redraw() override;
    void OnHidden() override;
    void RefreshTable();
    void RefreshContentSize();
    void SnapContentField();
    void SelectRankRewards();
    void SelectTournamentsInfo();

    std::array<Ref<TournamentItem>, 50> playerItems;
    std::array<Ref<Node>, 3> objRankChange;  ///< Heading the places that promote, stay and are relegated.
    Ref<Image> objRank;
    Ref<Label> textLeague, textHeader, textEnds;
    Ref<CountdownLabel> textTimer;
    Ref<Node> objOffline, highlight;
    Ref<ScrollView> scrollRect;
};
