/*
 * Fills the bonus level screen from the saved record and the day's bonus data, and passes its two
 * taps on to BonusLevelsManager. ShowMenu opens the screen and draws it; Redraw writes every
 * changing part anew, with RefreshEquipment taking the half for the day's equipment. What the
 * screen shows is read from DataBonusLevels and the manager at each redraw, so a change there
 * becomes visible only with the next one.
 */
#include "features/bonus_levels/MenuBonusLevels.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/artifacts/MenuArtifactsItemInfo.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/frame/RewardBundle.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"

#include <fmt/format.h>

namespace {

constexpr int openStep = 1;  ///< Of the tutorial.

}  // namespace

void MenuBonusLevels::ShowMenu() {
    if (!OpenOverHub()) return;
    MenuCurrency::Instance->RefreshCurrencyTypeVisibility(CurrencyShowType::menu);
    Redraw();
}

void MenuBonusLevels::Redraw() {
    BonusLevelsManager::PrepareBonusEquipment(*equipmentTransform);
    const DataBonusLevels& saved = *DataBonusLevels::data;
    const BonusData& today = BonusLevelsManager::Instance->Today();
    imgWorld->sprite = Sprite::Named(fmt::format("world{}", today.world));
    // Only the term is padded: world 3 takes the sprite world3 but the text world03.
    textWorld->SetTerm(fmt::format("world{:02}", today.world));

    textAttempts->SetText(Lead("patrol_remaining") + std::to_string(saved.bonus_left));
    // Plays are spent from the last icon back: with one play left, icon 0 keeps its colour and the
    // later ones turn grey.
    for (int play = 0; play < std::ssize(plays); ++play) plays[play]->grey = play < saved.bonus_left ? 0 : 1;
    // The button and the notice take opposite answers of one test, since they share the same place
    // in the layout.
    objButPlay->SetActive(BonusLevelsManager::AnyBonusReady());
    textNoMoreAttempts->SetActive(!BonusLevelsManager::AnyBonusReady());

    RefreshEquipment(today.bonusEquipment);

    // Seeing the screen is the whole tutorial. The step reaches the file with the player's next save.
    MenuHelp::Instance->HideHelp();
    // Written only at step 1, so a redraw does not set a player who is further along back to 2.
    if (TutorialStep() == openStep) HomeFeatures::Status(UnlockType::bonus_levels) = openStep + 1;
}

void MenuBonusLevels::RefreshEquipment(const ArtifactItem& item) {
    const DataBonusLevels& saved = *DataBonusLevels::data;
    ShowRarity(item.state);
    RewardBundle().Artifact(item).Preview(*equipmentTransform);
    const float value = ArtifactsManager::GetArtifactSkillValue(item.id, item.state);
    // The state picks both the colour tag and the term, so it needs an entry in
    // ArtifactClassColors; state 2 reads artifacts_state2.
    textEquipName->SetText(fmt::format("<{}>{}", ArtifactsManager::ArtifactClassColors.at(item.state),
                                       Tr(fmt::format("artifacts_state{}", item.state))));
    textEquipSkill->SetText(MenuArtifactsItemInfo::SkillText(item.id, value));
    // Once the equipment is received the button goes dead and its price gives way to a text, so
    // both hang on the same flag.
    butBuy->SetInteractable(!saved.bonus_equip_received);
    textBonusEquipPrice->SetText(saved.bonus_equip_received
                                     ? Tr("bonus_levels_equip_received")
                                     : fmt::format("<sprite=0>x{}", BonusLevelsManager::BonusEquipPrice));
}

void MenuBonusLevels::SelectPlay() {
    Click();
    // Asked again at the tap, because the button shows only what was true at the last redraw.
    if (BonusLevelsManager::AnyBonusReady()) BonusLevelsManager::Instance->BeginBonusLevel();
}

void MenuBonusLevels::SelectGetBonusEquipment() {
    Click();
    BonusLevelsManager::Instance->TryGetBonusEquipment();
}
