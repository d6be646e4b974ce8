/*
 * Shows reward cards in a popup, which reveals them over several frames and then unlocks its
 * button, or in a bubble, which shows them at once. A caller first resets with a style, then adds
 * the lines, then shows. Closing the popup gives the cards back before the callback runs, so the
 * callback can start the next reward.
 */
#include "ui/frame/MenuRewards.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/ScrollSnap.h"

#include <fmt/format.h>

namespace {

constexpr float snapFromTop = 330;

}  // namespace

// Closing is a loop because the callback of a closed popup may open another, which has to be
// closed as well.
void MenuRewards::ResetRewards(RewardStyle style) {
    while (isShow || isActiveTooltip) isActiveTooltip ? HideTooltip() : HideMenu();
    // Also covers lines that were prepared and not shown, since the loop closes only what is open.
    CardsLogic::RevertAllCards(node());
    reveal.Clear();
    shownLines.clear();
    activeStyle = style;
    const bool window = style == RewardStyle::reward_window;
    objWindow->SetActive(window);
    objBackdrop->SetActive(window);
    toolTip->SetActive(!window);
    objIcon->SetActive(false);
}

void MenuRewards::PrepareReward(const Reward& line) {
    // The style picks the layout, so `ResetRewards` must come before the first line.
    Node& layout = activeStyle == RewardStyle::reward_window ? *rewardListTransform : *tooltipGrid;
    reveal.Add(CardsLogic::Instance->ShowCard(layout, line));
    shownLines.push_back(line);
}

void MenuRewards::SetRewardIcon(Sprite spr) {
    img_reward_icon->sprite = spr;
    objIcon->SetActive(true);
}

void MenuRewards::ShowMenu(RewardInfo rInfo, RewardCallBack callBack) {
    rewardCallBack = std::move(callBack);
    Open();
    FitToCards();
    text_reward_info->SetTerm(fmt::format("reward_{}", EnumName(rInfo)));
    textAction->SetActive(false);
    butContinue->SetInteractable(false);
    scrollRect->SetVerticalPosition(1);
    // The reveal moves the list itself, so dragging is locked until `ReadyToContinue`.
    scrollRect->SetEnabled(false);
    isRewardAnimation = true;
}

void MenuRewards::ShowMenu(Vector3 pos, Vector3 offset) {
    isActiveTooltip = true;
    uiAnim->ShowUI(true);
    // No reveal runs for the bubble, so its cards get their full size here.
    for (Node* card : reveal.cards()) card->SetLocalScale(1);
    FitToCards();
    // The offset is in canvas units: at a scale of 0.5, 100 units move the bubble by 50.
    toolTip->SetPosition(pos + offset * uiAnim->GetScale());
}

void MenuRewards::HideMenu() {
    isShow = isRewardAnimation = false;
    CardsLogic::RevertAllCards(node());
    reveal.Clear();
    shownLines.clear();
    if (activeStyle == RewardStyle::reward_tooltip) return HideTooltip();
    uiAnim->HideUI(true);
    // Taken out before it runs, so that no later close pays the same reward again.
    if (const RewardCallBack callBack = std::exchange(rewardCallBack, nullptr)) callBack();
}

void MenuRewards::HideTooltip() {
    if (!std::exchange(isActiveTooltip, false)) return;
    uiAnim->HideUI(true);
    CardsLogic::RevertAllCards(*tooltipGrid);
    toolTip->SetActive(false);
}

std::vector<Reward> MenuRewards::ShownRewards() const {
    return shownLines;
}

void MenuRewards::OnFrame() {
    // Only a touch that has just begun counts, so a finger already resting on the screen does not
    // close the bubble.
    if (isActiveTooltip && std::ranges::count(Input::Instance->touches(), TouchPhase::began, &Touch::phase) > 0) {
        HideMenu();
    }
    if (isRewardAnimation) RevealCards();
}

void MenuRewards::RevealCards() {
    if (reveal.Advance(Time::unscaledDeltaTime())) {
        reveal.Chime();
        if (reveal.growing()) snap->SnapTo(*reveal.growing()->Get<RectTransform>(), snapFromTop);
    }
    if (!reveal.growing()) ReadyToContinue();
}

void MenuRewards::ReadyToContinue() {
    isRewardAnimation = false;
    // Drags only while the list is not at its bottom: the reveal has carried it to its last card.
    scrollRect->SetEnabled(scrollRect->verticalPosition() > 0);
    butContinue->SetInteractable(true);
    textAction->SetActive(true);
    PauseInput(0);
}

void MenuRewards::SelectContinue() {
    Sound(SndInterface::click_close);
    HideMenu();
}
