#pragma once

#include "features/FeatureScreen.h"
#include "features/bonus_levels/BonusLevelsManager.h"

class CanvasGroup;
class CountdownLabel;

/// The day's bonus level with its plays, and the day's equipment.
class MenuBonusLevels : public FeatureScreen, public SingleInstance<MenuBonusLevels> {
public:
    MenuBonusLevels() : FeatureScreen(UnlockType::bonus_levels) {}

    void ShowMenu();
    void HideMenu(bool refreshUnlocks);
    void RefreshMenu();

private:
    void Build() override;
    void OnEnabled() override;
    void SelectPlay();
    void SelectGetBonusEquipment();
    void SelectClose();

    Ref<Node> equipmentTransform, objButPlay, textNoMoreAttempts;
    Ref<Label> textWorld, textAttempts, textEquipName, textEquipSkill, textBonusEquipPrice;
    Ref<CountdownLabel> textTimer;
    Ref<Image> imgWorld;
    Ref<Button> butBuy;
    std::array<Ref<CanvasGroup>, BonusLevelsManager::playsPerDay> plays;
};
