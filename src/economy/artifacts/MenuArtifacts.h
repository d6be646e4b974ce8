#pragma once

#include "economy/artifacts/ArtifactsManager.h"
#include "ui/frame/MenuScreen.h"

class ArtifactsItem;
class MenuArtifactsItemInfo;
class UiParticles;
class ViewportOptimizer;
class Widget;

/// The artifacts tab: the equip slots, the skills that they give, and the inventory.
class MenuArtifacts : public MenuScreen, public SingleInstance<MenuArtifacts> {
public:
    void ShowMenu(NavAnimType aimType);
    void HideMenu(NavAnimType aimType);
    void RefreshArtifacts();
    /// Asks the player to pick the equipped artifact that makes way.
    void EquippedSelectionView(bool value);
    void PlayEquipParticle(int equippedID);
    /// A slot is vacant and the inventory has something to put in it.
    bool NeedToHighlight() const;

private:
    static constexpr int slotCount = ArtifactsManager::slotCount;
    static constexpr int columns = 5, leastCells = 6 * columns;

    void Build() override;
    void BuildEquipArea(Widget area);
    void BuildInventory(Widget panel);
    void OnCreated() override;
    void RefreshEquippedItems();
    void RefreshSkills();
    void SortInventory();
    void RefreshBadges();

    std::array<Ref<ArtifactsItem>, slotCount> equippedArtifacts;
    std::array<Ref<Node>, slotCount> objArrows;
    std::array<Ref<UiParticles>, slotCount> prt_equip;
    std::array<Ref<MenuArtifactsItemInfo>, slotCount> artifactSkills;
    std::vector<Ref<ArtifactsItem>> artifacts;  ///< By rarity, then family.
    std::vector<Ref<Node>> vacantCells;         ///< Fill the grid up behind the cards.
    Ref<Label> textSkillsInfo;
    Ref<Node> imgSelection;
    Ref<ViewportOptimizer> viewportOptimizer;
};
