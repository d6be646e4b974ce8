#pragma once

#include "ui/frame/MenuScreen.h"

/// Sells six hours of patrol at once, for gems or for a video.
class MenuPatrolQuickEarnings : public MenuScreen, public SingleInstance<MenuPatrolQuickEarnings> {
public:
    void ShowMenu();
    void HideMenu();
    void RefreshMenu();

private:
    void Build() override;
    void SelectClaim();
    void SelectFree();
    void SelectClose();

    Ref<Node> rewardTransform, objButAds, objButClaim, text_no_patrol;
    Ref<Label> text_remaining;
};
