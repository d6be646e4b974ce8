/*
 * Fills the info popup for one artifact and passes its button on to `ArtifactsManager`. `ShowMenu`
 * stores the artifact in `myInfo`, which both the drawing and `Equip` use. Closing refreshes the
 * tab behind it only if the tab is open and either the tutorial is running or the artifact was
 * new.
 */
#include "economy/artifacts/MenuArtifactsInfo.h"

#include "economy/artifacts/ArtifactsItem.h"
#include "economy/artifacts/MenuArtifacts.h"
#include "economy/artifacts/MenuArtifactsItemInfo.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/data/DataArtifacts.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"

#include <fmt/format.h>

void MenuArtifactsInfo::ShowMenu(ArtifactItem forceArtifact, bool view_mode) {
    ArtifactsManager& manager = *ArtifactsManager::Instance;
    if (manager.WaitingForSelection()) return manager.ArtifactEquipAction(forceArtifact);
    if (!Open()) return;
    myInfo = forceArtifact;
    PrepareItemInfo(view_mode);
}

void MenuArtifactsInfo::MarkJustView(Node& layout) {
    for (ArtifactsItem* card : layout.GetAllInChildren<ArtifactsItem>()) card->MarkJustView(true);
}

void MenuArtifactsInfo::PrepareItemInfo(bool viewMode) {
    MenuHelp::Instance->HideHelp();
    std::vector<int>& seen = DataArtifacts::data->used_artifacts;
    const int uniqID = ArtifactsManager::GetArtifactUniqID(myInfo);
    // The first look at an artifact is saved at once under its own number, such as 203 for state
    // 2, id 3. The flag stays set until the popup closes, so that the card behind can lose its
    // mark.
    forceEquipListUpdate = std::ranges::count(seen, uniqID) == 0;
    if (forceEquipListUpdate) {
        seen.push_back(uniqID);
        DataArtifacts::data->Save();
    }

    ShowRarity(myInfo.state);
    text_state->SetTerm(fmt::format("artifacts_state{}", myInfo.state));
    text_header->SetTerm(fmt::format("artifacts_name{}", myInfo.id));
    equipItem->PrepareItem(myInfo);
    skill->PrepareItemSkill(myInfo.id, myInfo.state, false);
    text_equip->SetTerm(ArtifactsManager::IsArtifactEquipped(myInfo) < 0 ? "inv_equip" : "inv_unequip");
    butAction->node().SetActive(!viewMode);
    rectPopup->SetHeight(viewMode ? viewHeight : popupHeight);
    if (!viewMode && HomeFeatures::Status(UnlockType::nav_artifacts) == HomeFeatures::hintPending) {
        MenuHelp::Instance->ShowHelp(HelpType::leftHand, butAction->rect());
    }
}

void MenuArtifactsInfo::Equip() {
    Sound(SndInterface::click_select);
    // The hint must end before the equip action, which refreshes the tab: `RefreshBadges` would
    // put a pending hint up again.
    if (HomeFeatures::FinishHint(UnlockType::nav_artifacts)) MenuHelp::Instance->HideHelp();
    ArtifactsManager::Instance->ArtifactEquipAction(myInfo);
    HideMenu();
}

void MenuArtifactsInfo::HideMenu() {
    if (!Close()) return;
    // A card that was only looked at lay over some other screen, whose bar and hint must stay as they are.
    if (!MenuArtifacts::Instance->IsShow()) return;
    MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    // Opening the popup hid the hand, so closing it without equipping needs a refresh, which shows
    // the hint again if it is still pending.
    const int tutorial = HomeFeatures::Status(UnlockType::nav_artifacts);
    const bool inTutorial = tutorial > HomeFeatures::locked && tutorial < HomeFeatures::byTester;
    if (inTutorial) MenuHelp::Instance->HideHelp();
    if (inTutorial || forceEquipListUpdate) MenuArtifacts::Instance->RefreshArtifacts();
}

void MenuArtifactsInfo::SelectClose() {
    Sound(SndInterface::click_close);
    HideMenu();
}
