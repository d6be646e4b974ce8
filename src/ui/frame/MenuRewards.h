#pragma once

#include "ui/frame/CardReveal.h"
#include "ui/frame/MenuScreen.h"
#include "ui/frame/Reward.h"
#include "ui/frame/RewardInfo.h"

class ScrollSnap;
class ScrollView;

/// Shows what the player has just received, card by card; or, in a bubble, what a chest holds. Features reach it
/// through `RewardBundle`.
class MenuRewards : public MenuScreen, public SingleInstance<MenuRewards> {
public:
    using RewardCallBack = std::function<void()>;

    /// Empties it for new lines. A popup that is still open is closed first, so that its reward is not lost.
    void ResetRewards(RewardStyle style);
    void PrepareReward(const Reward& line);
    void SetRewardIcon(Sprite spr);
    /// `callBack` runs once, when the player closes the popup.
    void ShowMenu(RewardInfo rInfo, RewardCallBack callBack);
    /// The bubble, at a point on the screen plus `offset` canvas units. The next tap anywhere closes it.
    void ShowMenu(Vector3 pos, Vector3 offset);
    void HideMenu();
    /// Closes the bubble, which runs no callback.
    void HideTooltip();

    /// What the popup or the bubble shows now.
    std::vector<Reward> ShownRewards() const;

private:
    void Build() override;
    /// Sizes the list and the bubble to their cards.
    void FitToCards();
    void OnFrame() override;
    void RevealCards();
    void ReadyToContinue();
    void SelectContinue();

    Ref<Node> objWindow, objBackdrop, toolTip, objIcon, textAction;
    Ref<Node> rewardListTransform, tooltipGrid;
    Ref<Label> text_reward_info;
    Ref<Image> img_reward_icon;
    Ref<Button> butContinue;
    Ref<ScrollView> scrollRect;
    Ref<ScrollSnap> snap;

    RewardStyle activeStyle = RewardStyle::reward_window;
    RewardCallBack rewardCallBack;
    CardReveal reveal;
    std::vector<Reward> shownLines;  ///< Those that `reveal` deals, in its order.
    bool isActiveTooltip = false, isRewardAnimation = false;
};
