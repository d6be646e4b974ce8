#pragma once

#include "features/FeatureScreen.h"
#include "features/packs/PackRewardsManager.h"

class CountdownLabel;
class HighlightItem;
class PackRewardsItem;
class TabBar;

/// The reward packs, a tab for each period. The tabs share the four rows.
class MenuPackRewards : public FeatureScreen, public SingleInstance<MenuPackRewards> {
public:
    MenuPackRewards() : FeatureScreen({.feature = UnlockType::pack_rewards, .placement = PlacementType::RewardPacks}) {}

    /// On the tab that was shown last.
    void ShowMenu();

private:
    void Build() override;
    void Redraw() override;
    void ApplyNewPacksType(int id);
    void RefreshTabs();
    void SelectPacksTypeTab(int id);

    Ref<Label> textHeader, textAbout;
    Ref<TabBar> tabs;
    Ref<CountdownLabel> countdown;
    std::array<Ref<HighlightItem>, PackRewardsManager::typeCount> highlights;
    std::array<Ref<PackRewardsItem>, PackRewardsManager::packMaxCount> packItems;
    int selectedPacksType = 0;
};
