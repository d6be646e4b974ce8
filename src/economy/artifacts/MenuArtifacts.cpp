/*
 * Draws the artifacts tab from the saved counts and slots. `ShowMenu` settles the slots first,
 * then `RefreshArtifacts` redraws everything in turn: slots and skills, inventory cards, their
 * order, badges and the tutorial hint. The manager calls the same refresh after each change of
 * equipment, and it does nothing while the tab is closed. There is one card for each rarity and
 * family, created once and then hidden or shown, never rebuilt.
 */
#include "economy/artifacts/MenuArtifacts.h"

#include "economy/artifacts/ArtifactsItem.h"
#include "economy/artifacts/MenuArtifactsItemInfo.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiParticles.h"
#include "framework/audio/AmbientManager.h"
#include "framework/data/DataArtifacts.h"
#include "gameplay/view/CameraManager.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuNavigation.h"

namespace {

bool HasVacantSlot() {
    return std::ranges::any_of(std::span(DataArtifacts::data->equipped_info).first(ArtifactsManager::slotCount),
                               &ArtifactItem::empty);
}

}  // namespace

void MenuArtifacts::OnCreated() {
    for (int i = 0; i < int(artifacts.size()); ++i) {
        // Undoes the nested loops of `BuildInventory`: with 8 families a rarity, card 10 would be
        // state 1, id 2. The two must keep the same order.
        artifacts[i]->PrepareItem(i / ArtifactData::idsPerRarity, i % ArtifactData::idsPerRarity);
    }
}

void MenuArtifacts::ShowMenu(NavAnimType aimType) {
    if (!Open(aimType)) return;
    ArtifactsManager::Instance->ResetWaiting();
    // Has to come before the redraw, or slots whose artifact ran out would still be drawn as
    // filled.
    ArtifactsManager::RefreshAllSkills();
    AmbientManager::Instance->LowPass(true);
    EquippedSelectionView(false);
    RefreshArtifacts();
    MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    viewportOptimizer->ViewportOptimization(true);
    CameraManager::Instance->UICameraView(true);
}

void MenuArtifacts::HideMenu(NavAnimType aimType) {
    // A swap left pending would make the info popup take the next artifact tapped as the player's
    // answer.
    ArtifactsManager::Instance->ResetWaiting();
    Close(aimType);
    viewportOptimizer->ViewportOptimization(false);
    CameraManager::Instance->UICameraView(false);
}

void MenuArtifacts::RefreshArtifacts() {
    if (!isShow) return;
    RefreshEquippedItems();
    // Cards are shown or hidden before sorting, because `SortInventory` counts the active ones to
    // know how many vacant cells to add.
    for (ArtifactsItem* card : artifacts) card->RefreshItem();
    SortInventory();
    RefreshBadges();
    viewportOptimizer->PrepareViewportOptimizer();
}

void MenuArtifacts::RefreshEquippedItems() {
    for (int slot = 0; slot < slotCount; ++slot) {
        const ArtifactItem& item = DataArtifacts::data->equipped_info[slot];
        item.empty() ? equippedArtifacts[slot]->EmptyItem() : equippedArtifacts[slot]->PrepareItem(item.state, item.id);
    }
    RefreshSkills();
    MenuNavigation::Instance->RefreshHighlights();
}

void MenuArtifacts::RefreshSkills() {
    if (MenuArtifactsItemInfo::ShowEquippedSkills(artifactSkills)) return textSkillsInfo->SetText({});
    const char* advice = ArtifactsManager::AnyArtifactAvailable() ? "artifacts_no_active_skills_equip"
                                                                  : "artifacts_no_active_skills_get";
    textSkillsInfo->SetText(Tr("artifacts_no_active_skills") + "\n" + Tr(advice));
}

void MenuArtifacts::SortInventory() {
    std::vector<ArtifactsItem*> ranked(artifacts.begin(), artifacts.end());
    // Highest first; being stable, the sort leaves equal cards in the order they were built.
    std::ranges::stable_sort(ranked, std::greater{}, &ArtifactsItem::OrderID);
    int rank = 0, cells = 0;
    for (ArtifactsItem* card : ranked) {
        card->node().SetSiblingIndex(rank++);
        cells += card->IsActive();
    }
    // Tops the grid up to 30 cells: 12 visible cards leave 18 vacant cells on, and 30 or more
    // leave none.
    for (Node* vacant : vacantCells) vacant->SetActive(cells++ < leastCells);
}

void MenuArtifacts::RefreshBadges() {
    const bool hasRoom = HasVacantSlot();
    for (ArtifactsItem* card : artifacts) card->MarkEquippable(hasRoom);

    // A pending hint ends here if no slot is vacant or no card is visible, since the player could
    // not follow it. Otherwise the hand points at the first visible card by rarity, then family.
    if (HomeFeatures::Status(UnlockType::nav_artifacts) != HomeFeatures::hintPending) return;
    const auto first = std::ranges::find_if(artifacts, [](ArtifactsItem* card) { return card->IsActive(); });
    if (!hasRoom || first == artifacts.end()) {
        // The badges of the navigation bar follow the hint's end.
        HomeFeatures::FinishHint(UnlockType::nav_artifacts);
        return RefreshEquippedItems();
    }
    MenuHelp& help = *MenuHelp::Instance;
    RectTransform& card = RectTransform::Of((*first)->node());
    help.HideHelp();
    help.ShowHelp(HelpType::leftHand, card);
    help.ShowHelp(HelpType::centerTips, card, {0, 110, 0}, "help_artifacts1");
}

void MenuArtifacts::EquippedSelectionView(bool value) {
    for (Node* arrow : objArrows) arrow->SetActive(value);
    imgSelection->SetActive(value);
}

void MenuArtifacts::PlayEquipParticle(int equippedID) {
    if (isShow) prt_equip.at(equippedID)->Play();
}

// Reads the saves and not the cards, so the answer does not depend on the tab having been
// refreshed.
bool MenuArtifacts::NeedToHighlight() const {
    if (!HasVacantSlot()) return false;
    for (int state = 0; state < ArtifactData::rarities; ++state) {
        for (int id = 0; id < ArtifactData::idsPerRarity; ++id) {
            const bool owned = DataArtifacts::data->artifacts_count[state][id] > 0;
            if (owned && ArtifactsManager::IsArtifactEquipped(state, id) < 0) return true;
        }
    }
    return false;
}
