#pragma once

#include "framework/data/ArtifactItem.h"
#include "ui/frame/MenuScreen.h"

class ArtifactsItem;
class MenuArtifactsItemInfo;
class Panel;

/// Tells what one artifact does, and equips or unequips it.
class MenuArtifactsInfo : public MenuScreen, public SingleInstance<MenuArtifactsInfo> {
public:
    /// In `view_mode` it only tells. While a swap is pending it stays closed, and the artifact is the player's answer.
    void ShowMenu(ArtifactItem forceArtifact, bool view_mode);
    void HideMenu();
    /// A tap on any artifact among the reward cards under `layout` opens the popup in view mode.
    static void MarkJustView(Node& layout);

private:
    static constexpr float popupHeight = 710, viewHeight = 540;

    void Build() override;
    void PrepareItemInfo(bool viewMode);
    void ShowRarity(int state);
    void Equip();
    void SelectClose();

    Ref<RectTransform> rectPopup;
    Ref<Button> butAction;
    Ref<MenuArtifactsItemInfo> skill;
    Ref<Panel> img_state;
    Ref<Label> text_state, text_header, text_equip;
    Ref<ArtifactsItem> equipItem;
    ArtifactItem myInfo;
    bool forceEquipListUpdate = false;  ///< The inventory still marks this artifact as new.
};
