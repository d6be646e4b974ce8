/*
 * Declares the screen whose Build fills the references below, through which Redraw,
 * RefreshEquipment and ShowRarity then write, so Build has to run before them.
 */
#pragma once

#include "features/FeatureScreen.h"
#include "features/bonus_levels/BonusLevelsManager.h"

class CanvasGroup;
class Panel;

/// The day's bonus level with its plays, and the day's equipment.
class MenuBonusLevels : public FeatureScreen, public SingleInstance<MenuBonusLevels> {
public:
    MenuBonusLevels()
        : FeatureScreen({.feature = UnlockType::bonus_levels,
                         .placement = PlacementType::BonusLevels,
                         .side = NavAnimType::right}) {}

    void ShowMenu();

private:
    void Build() override;
    void Redraw() override;
    void RefreshEquipment(const ArtifactItem& item);
    void ShowRarity(int state);
    void SelectPlay();
    void SelectGetBonusEquipment();

    // The first holds the previewed equipment card; the other two stand in one place and show in
    // turn.
    Ref<Node> equipmentTransform, objButPlay, textNoMoreAttempts;
    Ref<Label> textWorld, textAttempts, textEquipName, textEquipSkill, textBonusEquipPrice;
    Ref<Image> imgWorld;
    Ref<Panel> imgEquipment;
    Ref<Button> butBuy;
    // One icon for each daily play, so the row's length follows playsPerDay.
    std::array<Ref<CanvasGroup>, BonusLevelsManager::playsPerDay> plays;
};
