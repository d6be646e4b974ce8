/*
 * Runs the level-chest screen from the tap on a chest to the move to the next. SelectOpen starts
 * the rattle, OnFrame steps it until the lid opens, ShowRewards raises the reward popup, and its
 * callback OnOpenSuccess grants the reward and starts the move that StepMove finishes. The flag
 * isOpening spans all of this and blocks a second opening, while moveNext marks the last part.
 * Cards are numbered from the saved count when the screen is shown, and chestActiveID counts on
 * from there.
 */
#include "features/chests/MenuChestsStage.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "features/chests/ChestStage.h"
#include "features/chests/ChestStageManager.h"
#include "framework/data/DataChestStages.h"
#include "framework/time/TimeManager.h"
#include "ui/frame/ChestIcon.h"
#include "ui/frame/RewardBundle.h"
#include "ui/frame/ScrollSnap.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/home/MenuHelp.h"
#include "ui/kit/Panel.h"

#include <fmt/format.h>

namespace {

constexpr int openStep = 1;  ///< Of the tutorial.

}  // namespace

void MenuChestsStage::ShowMenu() {
    if (!OpenOverHub()) return;
    // The cards need their numbers before Redraw picks tones by them, and the jump needs
    // chestActiveID back at 0.
    PrepareChestItems();
    Redraw();
    snap->JumpTo(activeChest().MyRect(), focusOffset);
    viewportOptimizer->ViewportOptimization(true);
}

void MenuChestsStage::OnHidden() {
    // Clearing isOpening tells OnOpenSuccess that the screen was left under the popup: the reward
    // is still applied, but nothing moves.
    isOpening = moveNext = false;
    viewportOptimizer->ViewportOptimization(false);
}

void MenuChestsStage::PrepareChestItems() {
    chestActiveID = 0;
    for (int place = 0; place < chests_count; ++place) {
        chestItems[place]->PrepareChest(DataChestStages::data->chests_taken + place);
    }
    viewportOptimizer->PrepareViewportOptimizer();

    if (!ChestStageManager::ChestAvailableToOpen()) FinishTutorialStep(openStep);
    if (TutorialStep() == openStep) MenuHelp::Instance->ShowHelp(HelpType::leftHand, activeChest().MyRect());
}

void MenuChestsStage::Redraw() {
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
    // Pips past the need are hidden. With 2 wins of 5, pips 1 and 2 show the check, 3 to 5 their
    // numbers, and 6 and 7 are off.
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
    // Moving the top edge down shortens the line: at place 2 it starts 2 * 350 = 700 below the
    // track's top.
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
    FinishTutorialStep(openStep);
}

void MenuChestsStage::SelectChest(int place) {
    const ChestStage& card = *chestItems[place];
    if (card.icon().state() == ChestState::opened) return;
    // Once a chest can be opened, a tap on a later card opens the active one instead of showing a
    // tooltip.
    if (ChestStageManager::ChestAvailableToOpen()) return SelectOpen();
    ChestStageManager::ChestReward(card.number()).ShowTooltip(card.icon().node().position(), {0, 100, 0});
}

void MenuChestsStage::OnFrame() {
    if (!isOpening) return;
    if (activeChest().StepOpening()) ShowRewards();
    if (moveNext) StepMove();
}

void MenuChestsStage::ShowRewards() {
    burst->node().SetPosition(activeChest().node().position());
    burst->Play();
    Sound(SndInterface::loot_case_open);
    // The number -1 stands for chests_taken, which is still the chest being opened, since it grows
    // in OnOpenSuccess.
    ChestStageManager::ChestReward(-1).Claim(RewardInfo::reward,
                                             Guard([this](const RewardBundle& shown) { OnOpenSuccess(shown); }));
}

void MenuChestsStage::OnOpenSuccess(const RewardBundle& shown) {
    ChestStageManager::ApplyChestRewards(shown);
    if (!isOpening) return;
    chestActiveID = std::min(chestActiveID + 1, chests_count - 1);
    timer = moveLerp = 0;
    moveNext = true;
    Sound(SndInterface::chest_stage_move);
}

// Waits 0.25 s, then eases until 0.75 s have passed. The line covers a growing share of the
// distance that is left, since lineCur is itself updated: with shares of 0.1 and 0.2 it goes from
// 0 to 0.1, then to 0.28.
void MenuChestsStage::StepMove() {
    constexpr float lerpRise = 0.5f;  ///< Per second.
    timer += TimeManager::DeltaTime();
    if (timer < moveDelay) return;
    // A moveLerp of 0 marks the first moving frame, so the list is not told to scroll again in the
    // frames after it.
    if (moveLerp == 0) snap->SnapTo(activeChest().MyRect(), focusOffset);
    moveLerp += lerpRise * TimeManager::DeltaTime();
    SetLine(Lerp(lineCur, float(chestActiveID), moveLerp));
    if (timer <= moveEnd) return;
    isOpening = moveNext = false;
    RefreshMenu();
}
