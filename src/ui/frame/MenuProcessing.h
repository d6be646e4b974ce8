#pragma once

#include "ui/frame/MenuScreen.h"

/// The curtain while the game is busy: opaque with a tip between levels, or a veil while an offer is being taken.
/// It is raised and lowered only through the bus.
class MenuProcessing : public MenuScreen {
private:
    static constexpr float autoHideDelay = 10;  ///< Unscaled seconds after which the veil lifts by itself.
    static constexpr int tipsMaxCount = 4;

    void Build() override;
    void OnEnabled() override;
    void OnFrame() override;
    void ShowMenu(bool flatBack);
    void HideMenu();

    Ref<Node> objAlphaBack, objFlatBack, objTips;
    Ref<Label> textTips;
    bool autoHide = false;
    float autoHideTimer = 0;
    int tipsID = 0;
};
