#pragma once

#include "ui/frame/CardReveal.h"
#include "ui/frame/MenuScreen.h"

class LeagueClimb;

/// Closes every level, won or lost. It grants and counts everything at once, and then presents it step by step: the
/// cards, the league table, the offer to double, and Continue, which leads to `LevelEnd`.
class MenuFinished : public MenuScreen, public SingleInstance<MenuFinished> {
public:
    void ShowMenu(bool win);
    void HideMenu();

private:
    static constexpr float extraRewardDelay = 1;  ///< Seconds that the offer to double holds Continue back.

    void Build() override;
    /// The heading, the picture and the backdrop.
    void Dress(bool win);
    void OnCreated() override;
    void OnFrame() override;

    void ResetMenu();
    /// Names the level that was played, then deals its rewards.
    void ShowProgress();
    /// With `prepare`, grants the level's rewards and lays out their cards, too small to see; then starts the next
    /// card growing.
    void ShowRewards(bool prepare);
    /// Announces the next card, or goes on to the league table.
    void RevealNextCard();
    void ShowOpponents();
    void ShowExtraReward();
    void ShowButton();
    /// Takes a negative `experience` too.
    void AddToScore(double experience) const;

    void ExtraReward();
    void ExtraRewardAdsResult(bool result);
    void Continue();
    /// Whether or not an interstitial was shown, the level ends.
    static void OnInterstitialDone(bool shown);

    Ref<Button> butContinue, butDouble;
    Ref<Label> textProgress, textInfo, textDouble;
    Ref<Node> rewardTransform, objRewards, objDoubled, objWin, objLoss, objConfetti;
    Ref<LeagueClimb> league;  ///< While it is inactive the rest closes up.

    CardReveal reveal;
    bool isTimeSynced = false;  ///< When the screen opened. Without it the league is left alone.
    bool infoShow = false;
    bool showExtraReward = false, extraRewardApplied = false, extraRewardWaiting = false;
    float extraRewardTimer = 0;
};
