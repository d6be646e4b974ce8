#pragma once

#include "framework/data/UnlockType.h"
#include "ui/frame/MenuScreen.h"

class Graphic;

/// Presents a new feature and flies its icon to its button. Only the landing unlocks it, so a run that ends before
/// then shows the popup again.
class MenuUnlock : public MenuScreen, public SingleInstance<MenuUnlock> {
public:
    /// Opens the popup for the first feature that is due. False if there is none.
    bool VerifyUnlock();
    void ShowMenu(UnlockType unlockType);
    void HideMenu() { Close(); }
    bool IsUnlocking(UnlockType type) const { return isShow && unlockID == type; }

private:
    static constexpr float startScale = 2;

    void Build() override;
    void OnFrame() override;
    void RefreshMenu();
    void SelectContinue();
    void SyncTargetUnlockPos();
    void UnlockFinished();

    Ref<RectTransform> rectUnlock;
    Ref<Image> imgUnlock;
    Ref<Graphic> imgBackground;
    Ref<Node> objPresentation;  ///< All that goes when the icon takes off.
    Ref<Label> textName, textDescription;
    UnlockType unlockID = UnlockType::level_chests;
    bool isUnlockAnim = false;
    float lerpTimer = 0, lerpTarTimer = 0, lerpSpeed = 0;
    Vector3 initPos, targetUnlockPos;
};
