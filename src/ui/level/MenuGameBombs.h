#pragma once

#include "ui/frame/MenuScreen.h"

class MenuGameBombsItem;

/// The HUD's bar of bomb stacks.
class MenuGameBombs : public MenuScreen, public SingleInstance<MenuGameBombs> {
public:
    static constexpr int bombsMax = 4;

    void ShowMenu();
    void HideMenu() { Close(); }
    /// Every slot reads its stack again.
    void SyncBombs();
    /// Every slot redraws its texts.
    void RefreshBombs();
    /// Lifts the bar over a banner that is that many canvas units high.
    void MakeRoomForBanner(float height);
    /// The row of slots, in screen pixels.
    void AddHudRects(std::vector<Rect>& rects) const;

private:
    void Build() override;

    std::array<Ref<MenuGameBombsItem>, bombsMax> bombItems;
    Ref<Node> bombsTransform;
};
