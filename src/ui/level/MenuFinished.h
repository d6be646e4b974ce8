#pragma once

#include "ui/frame/MenuScreen.h"

class CardItem;
class LeagueClimb;

/// Closes every level, won or lost. It grants and counts everything at once, and then presents it step by step: the
/// cards, the league table, the offer to double, and Continue, which leads to `LevelEnd`.
class MenuFinished : public MenuScreen, public SingleInstance<MenuFinished> {
public:
    void ShowMenu(bool win);
    void HideMenu();

private:
    static constexpr float showItemDelay = 0.15f;  ///< Seconds that one card takes to grow.
    static constexpr float pitchChange = 0.1f;     ///< From one card's sound to the next.
    static constexpr float extraRewardDelay = 1;   ///< Seconds that the offer to double holds Continue back.

    void Build() override;
    /// The heading, the picture and the backdrop.
    void Dress(bool win);
    void OnCreated() override;
    void OnFrame() override;

    void ResetMenu();
    /// Grants the level's rewards, and lays out their cards, too small to see.
    void DealRewards();
    /// Starts the next card growing, or goes on to the league table.
    void RevealNextCard();
    void ShowOpponents();
    void ShowExtraReward();
    void ShowButton();
    /// Takes a negative `experience` too.
    void AddToScore(double experience) const;

    void ExtraReward();
    void ExtraRewardAdsResult(bool result);
    void Continue();

    Ref<Button> butContinue, butDouble;
    Ref<Label> textProgress, textInfo, textDouble;
    Ref<Node> rewardTransform, objRewards, objDoubled, objWin, objLoss, objConfetti;
    Ref<LeagueClimb> league;  ///< While it is inactive the rest closes up.

    std::vector<Ref<CardItem>> rewardCards;
    size_t curRewardID = 0;  ///< The card that is growing, while `showRewards`.
    bool showRewards = false;
    float rewardScale = 0, lerpTime = 0;

    bool isTimeSynced = false;  ///< When the screen opened. Without it the league is left alone.
    bool infoShow = false;
    bool showExtraReward = false, extraRewardApplied = false, extraRewardWaiting = false;
    float extraRewardTimer = 0;
};
