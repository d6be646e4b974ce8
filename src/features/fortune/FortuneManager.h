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

    void TrySpin();
    void TrySpinAds();
    void BuyFortuneKeys();

private:
    void OnEnabled() override;
    void NewDayEvent();
    /// Grants and saves the prize, and then sets the wheel turning.
    void StartSpin();
};
