#include "features/bonus_levels/MenuBonusLevels.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/events/EventsManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/RewardBundle.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"

#include <fmt/format.h>

void MenuBonusLevels::OnEnabled() {
    Listen(this, EventName::DateRefresh, &MenuBonusLevels::RefreshMenu);
}

void MenuBonusLevels::ShowMenu() {
    if (!Open(NavAnimType::right)) return;
    AmbientManager::Instance->LowPass(true);
    MenuCurrency::Instance->RefreshCurrencyTypeVisibility(CurrencyShowType::menu);
    RefreshMenu();
    AnalyticManager::SetActivePlacement(PlacementType::BonusLevels);
}

void MenuBonusLevels::HideMenu(bool refreshUnlocks) {
    if (!Close(NavAnimType::right)) return;
    CardsLogic::RevertAllCards(node());
    AmbientManager::Instance->LowPass(false);
    AnalyticManager::SetActivePlacement(PlacementType::Home);
    if (!refreshUnlocks) return;
    MenuHome::Instance->RefreshMenu();
    ReturnHome();
}

void MenuBonusLevels::RefreshMenu() {
    if (!isShow) return;
    const DataBonusLevels& saved = *DataBonusLevels::data;
    const BonusData& today = BonusLevelsManager::Instance->Today();
    imgWorld->sprite = Sprite::Named(fmt::format("world{}", today.world));
    textWorld->SetTerm(fmt::format("world{:02}", today.world));
    textTimer->Follow(TimerType::day_refresh, Tr("bonus_levels_next") + ": ");

    textAttempts->SetText(fmt::format("{}: <color=yellow>{}", Tr("patrol_remaining"), saved.bonus_left));
    for (int play = 0; play < std::ssize(plays); ++play) plays[play]->grey = play < saved.bonus_left ? 0 : 1;
    objButPlay->SetActive(BonusLevelsManager::AnyBonusReady());
    textNoMoreAttempts->SetActive(!BonusLevelsManager::AnyBonusReady());

    const ArtifactItem& item = today.bonusEquipment;
    RewardBundle().Artifact(item).Preview(*equipmentTransform);
    const std::string value = fmt::format("{:g}%", ArtifactsManager::GetArtifactSkillValue(item.id, item.state) * 100);
    textEquipName->SetText(fmt::format("<{}>{}", ArtifactsManager::ArtifactClassColors.at(item.state),
                                       Tr(fmt::format("artifacts_state{}", item.state))));
    textEquipSkill->SetText(Replaced(Tr(fmt::format("artifacts_skill{}", item.id)), "%", Highlighted(value)));
    butBuy->SetInteractable(!saved.bonus_equip_received);
    textBonusEquipPrice->SetText(saved.bonus_equip_received
                                     ? Tr("bonus_levels_equip_received")
                                     : fmt::format("<sprite=0>x{}", BonusLevelsManager::BonusEquipPrice));

    MenuHelp::Instance->HideHelp();
    FinishTutorialStep(1);
}

void MenuBonusLevels::SelectPlay() {
    Click();
    if (BonusLevelsManager::AnyBonusReady()) BonusLevelsManager::Instance->BeginBonusLevel();
}

void MenuBonusLevels::SelectGetBonusEquipment() {
    Click();
    BonusLevelsManager::Instance->TryGetBonusEquipment();
}

void MenuBonusLevels::SelectClose() {
    Sound(SndInterface::click_close);
    HideMenu(true);
}
