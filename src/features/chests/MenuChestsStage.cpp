#include "features/chests/MenuChestsStage.h"

#include "economy/wallet/MenuCurrency.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "features/chests/ChestStage.h"
#include "features/chests/ChestStageManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/data/DataChestStages.h"
#include "framework/data/DataUser.h"
#include "framework/time/TimeManager.h"
#include "ui/frame/ChestIcon.h"
#include "ui/frame/RewardBundle.h"
#include "ui/frame/ScrollSnap.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHome.h"
#include "ui/home/MenuNavigation.h"
#include "ui/kit/Panel.h"

#include <fmt/format.h>

void MenuChestsStage::ShowMenu() {
    if (!Open(NavAnimType::left)) return;
    AmbientManager::Instance->LowPass(true);
    MenuCurrency::Instance->RefreshCurrencyTypeVisibility(CurrencyShowType::menu_popup);
    MenuCurrency::Instance->HideMenu();
    MenuNavigation::Instance->HideMenu();
    PrepareChestItems();
    RefreshMenu();
    snap->JumpTo(activeChest().MyRect(), focusOffset);
    viewportOptimizer->ViewportOptimization(true);
    AnalyticManager::SetActivePlacement(PlacementType::LevelChests);
}

void MenuChestsStage::HideMenu() {
    if (!Close(NavAnimType::left)) return;
    isOpening = moveNext = false;
    AmbientManager::Instance->LowPass(false);
    viewportOptimizer->ViewportOptimization(false);
    MenuHelp::Instance->HideHelp();
    MenuHome::Instance->RefreshMenu();
    MenuHome::Instance->RefreshHighlights();
    MenuHome::Instance->RefreshUnlocks();
    AnalyticManager::SetActivePlacement(PlacementType::Home);
}

void MenuChestsStage::PrepareChestItems() {
    chestActiveID = 0;
    for (int place = 0; place < chests_count; ++place) {
        chestItems[place]->PrepareChest(DataChestStages::data->chests_taken + place);
    }
    viewportOptimizer->PrepareViewportOptimizer();

    MenuHelp::Instance->HideHelp();
    if (!ChestStageManager::ChestAvailableToOpen()) return EndTutorial();
    if (HomeFeatures::Status(UnlockType::level_chests) == HomeFeatures::hintPending) {
        MenuHelp::Instance->ShowHelp(HelpType::leftHand, activeChest().MyRect());
    }
}

void MenuChestsStage::EndTutorial() {
    int& status = HomeFeatures::Status(UnlockType::level_chests);
    if (status != HomeFeatures::hintPending) return;
    status = HomeFeatures::seen;
    DataUser::data->Save();
    MenuHelp::Instance->HideHelp();
}

void MenuChestsStage::RefreshMenu() {
    const bool available = ChestStageManager::ChestAvailableToOpen();
    for (int place = 0; place < chests_count; ++place) {
        const bool ready = available && place == chestActiveID;
        chestItems[place]->SetChestState(place < chestActiveID ? ChestState::opened
                                         : ready               ? ChestState::ready
                                                               : ChestState::closed);
    }
    SetLine(float(chestActiveID));
    RefreshWins();
}

void MenuChestsStage::RefreshWins() {
    const int wins = DataChestStages::data->chests_lvls_done, needed = ChestStageManager::GetChestStageLvlUnlockCount();
    butOpen->SetInteractable(wins >= needed);
    text_open->SetText(wins >= needed
                           ? Tr("chest_stage_open")
                           : Replaced(Tr("chest_stage_closed"), "%", Highlighted(fmt::format("{}/{}", wins, needed))));
    for (int i = 0; i < int(chestLvlItems.size()); ++i) {
        const ChestLvlItem& pip = chestLvlItems[i];
        pip.imgCard->node().SetActive(i < needed);
        pip.imgCard->plate = i < wins ? Plate::Of(Role::confirm).Rounded() : Plate::well.Rounded();
        pip.imgDone->SetActive(i < wins);
        pip.textLvl->SetText(i < wins ? "" : std::to_string(i + 1));
    }
}

void MenuChestsStage::SetLine(float place) {
    lineCur = place;
    Insets insets = rectProgressLine->insets();
    insets.top = place * cardStep;
    rectProgressLine->SetInsets(insets);
}

void MenuChestsStage::SelectOpen() {
    if (isOpening) return;
    if (!ChestStageManager::ChestAvailableToOpen()) return Sound(SndInterface::click_locked);
    Sound(SndInterface::click_select);
    Sound(SndInterface::keys);
    isOpening = true;
    text_open->SetText({});
    snap->SnapTo(activeChest().MyRect(), focusOffset);
    activeChest().OpenChest();
    EndTutorial();
}

void MenuChestsStage::SelectChest(int place) {
    const ChestStage& card = *chestItems[place];
    if (card.icon().state() == ChestState::opened) return;
    if (ChestStageManager::ChestAvailableToOpen()) return SelectOpen();
    ChestStageManager::ChestReward(card.number()).ShowTooltip(card.icon().node().position(), {0, 100, 0});
}

void MenuChestsStage::SelectBack() {
    Sound(SndInterface::click_close);
    MenuNavigation::Instance->ShowMenu(-1);
    MenuCurrency::Instance->ShowMenu(CurrencyShowType::menu);
    HideMenu();
}

void MenuChestsStage::OnFrame() {
    if (!isOpening) return;
    if (activeChest().opening() && activeChest().StepOpening()) ShowRewards();
    if (moveNext) StepMove();
}

void MenuChestsStage::ShowRewards() {
    burst->node().SetPosition(activeChest().node().position());
    burst->Play();
    Sound(SndInterface::loot_case_open);
    ChestStageManager::ChestReward(-1).Claim(RewardInfo::reward,
                                             Guard([this](const RewardBundle& shown) { OnOpenSuccess(shown); }),
                                             activeChest().icon().openSprite());
}

void MenuChestsStage::OnOpenSuccess(const RewardBundle& shown) {
    ChestStageManager::ApplyChestRewards(shown);
    if (!isOpening) return;
    chestActiveID = std::min(chestActiveID + 1, chests_count - 1);
    timer = moveLerp = 0;
    moveNext = true;
    Sound(SndInterface::chest_stage_move);
}

void MenuChestsStage::StepMove() {
    constexpr float lerpRise = 0.5f;  ///< Per second.
    timer += TimeManager::DeltaTime();
    if (timer < moveDelay) return;
    if (moveLerp == 0) snap->SnapTo(activeChest().MyRect(), focusOffset);
    moveLerp += lerpRise * TimeManager::DeltaTime();
    SetLine(Lerp(lineCur, float(chestActiveID), moveLerp));
    if (timer <= moveEnd) return;
    isOpening = moveNext = false;
    RefreshMenu();
}
