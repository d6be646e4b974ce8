#include "ui/frame/MenuRewards.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/audio/AudioManager.h"
#include "ui/frame/CardsLogic.h"
#include "ui/frame/ScrollSnap.h"

#include <fmt/format.h>

namespace {

constexpr float unseen = 0.001f;  ///< The scale of a card that waits for its turn.
constexpr float snapFromTop = 330;

}  // namespace

void MenuRewards::ResetRewards(RewardStyle style) {
    while (isShow || isActiveTooltip) HideMenu();
    CardsLogic::RevertAllCards(node());
    cards.clear();
    activeStyle = style;
    const bool window = style == RewardStyle::reward_window;
    objWindow->SetActive(window);
    objBackdrop->SetActive(window);
    toolTip->SetActive(!window);
    objIcon->SetActive(false);
}

void MenuRewards::PrepareReward(const Reward& line) {
    Node& layout = activeStyle == RewardStyle::reward_window ? *rewardListTransform : *tooltipGrid;
    cards.push_back(CardsLogic::Instance->ShowCard(layout, line));
}

void MenuRewards::SetRewardIcon(Sprite spr) {
    img_reward_icon->sprite = spr;
    objIcon->SetActive(true);
}

void MenuRewards::ShowMenu(RewardInfo rInfo, RewardCallBack callBack) {
    rewardCallBack = std::move(callBack);
    Open();
    FitToCards();
    for (CardItem* card : cards) card->node().SetLocalScale(unseen);
    text_reward_info->SetTerm(fmt::format("reward_{}", EnumName(rInfo)));
    textAction->SetActive(false);
    butContinue->SetInteractable(false);
    scrollRect->SetVerticalPosition(1);
    scrollRect->SetEnabled(false);
    curRewardID = 0;
    rewardAnimationTimer = 0;
    isRewardAnimation = true;
}

void MenuRewards::ShowMenu(Vector3 pos, Vector3 offset) {
    isActiveTooltip = true;
    uiAnim->ShowUI(true);
    FitToCards();
    toolTip->SetPosition(pos + offset * uiAnim->GetScale());
}

void MenuRewards::HideMenu() {
    isShow = isActiveTooltip = isRewardAnimation = false;
    CardsLogic::RevertAllCards(node());
    cards.clear();
    uiAnim->HideUI(true);
    if (const RewardCallBack callBack = std::exchange(rewardCallBack, nullptr)) callBack();
}

std::vector<Reward> MenuRewards::ShownRewards() const {
    std::vector<Reward> shown;
    for (const CardItem* card : cards) shown.push_back(card->reward());
    return shown;
}

void MenuRewards::OnFrame() {
    if (isActiveTooltip && std::ranges::count(Input::Instance->touches(), TouchPhase::began, &Touch::phase) > 0) {
        HideMenu();
    }
    if (isRewardAnimation) RevealCards();
}

void MenuRewards::RevealCards() {
    if (curRewardID >= cards.size()) return ReadyToContinue();
    rewardAnimationTimer += Time::unscaledDeltaTime();
    Node& card = cards[curRewardID]->node();
    card.SetLocalScale(Lerp(card.localScale().x, 1.0f, rewardAnimationTimer / showItemDelay));
    if (rewardAnimationTimer <= showItemDelay) return;

    AudioManager::Instance->Play(SndInterface::reward_show, 1 + pitchChange * float(curRewardID));
    rewardAnimationTimer = 0;
    if (++curRewardID == cards.size()) return ReadyToContinue();
    snap->SnapTo(cards[curRewardID]->GetTransform(), snapFromTop);
}

void MenuRewards::ReadyToContinue() {
    isRewardAnimation = false;
    scrollRect->SetEnabled(scrollRect->content->size().y > scrollRect->rect().size().y + 1);
    butContinue->SetInteractable(true);
    textAction->SetActive(true);
    PauseInput(0);
}

void MenuRewards::SelectContinue() {
    Sound(SndInterface::click_close);
    HideMenu();
}
