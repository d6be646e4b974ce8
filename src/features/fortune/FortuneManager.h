#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "ui/frame/RewardBundle.h"

/// The daily wheel: ten slices, each won once a day. The first spin is free, and the others cost a key or a video.
/// Slice 0 holds the best prize, and which spin of the day wins it is drawn beforehand.
class FortuneManager : public Component, public SingleInstance<FortuneManager> {
public:
    static constexpr double FortuneKeyPrice = 300;  ///< Gems, for `fortuneKeyCount` keys.
    static constexpr int fortuneKeyCount = 3;

    /// Spins made today.
    static int SpinTried();
    static bool WheelEmpty();
    static bool AnySpinReady();
    /// Whether it was won today.
    static bool GetSliceState(int id);
    static RewardBundle SliceRewards(int id);
    /// Into `rewardTransform`, the slice's prize card. Without one it grants and saves the prize, unless the slice
    /// was won today, and keeps it for `ShowSliceReward`.
    void PrepareSliceRewards(int id, Node* rewardTransform = nullptr);
    /// The prize granted last, in the reward popup, when the wheel stops.
    void ShowSliceReward();
    /// The slice that the spin under way stops at.
    int GetFortuneTargetID() const { return fortuneTargetID; }

    void TrySpin();
    void TrySpinAds();
    void BuyFortuneKeys();

private:
    static void ApplySliceRewards(int id);
    static void ShowSliceRewardDone();
    static void BuyFortuneKeysCallBack(bool paid);

    void OnEnabled() override;
    void NewDayEvent();
    void TrySpinAdsResult(bool watched);
    /// Chooses the slice, and sets the wheel turning.
    void StartSpin();

    RewardBundle slicePrize;
    int fortuneTargetID = 0;
};
