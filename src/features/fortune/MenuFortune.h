#pragma once

#include "features/FeatureScreen.h"

class CountdownLabel;
class MenuFortuneWheel;
class PushButton;

/// The fortune wheel with its two ways to spin.
class MenuFortune : public FeatureScreen, public SingleInstance<MenuFortune> {
public:
    MenuFortune()
        : FeatureScreen({.feature = UnlockType::fortune_wheel,
                         .placement = PlacementType::FortuneWheel,
                         .side = NavAnimType::right,
                         .bars = Bars::withoutPlus}) {}

    void ShowMenu();
    /// The player cannot leave until the wheel has stopped on `target`.
    void BeginFortuneSpin();
    const MenuFortuneWheel& wheel() const { return *fortuneWheel; }

private:
    void Build() override;
    void Redraw() override;
    void RefreshButtons();
    void HideButtons();
    void SelectSpin();
    void SelectSpinAds();

    Ref<MenuFortuneWheel> fortuneWheel;
    Ref<CountdownLabel> textRewardsRefresh;
    Ref<Label> textSpinInfo, textSpinAction, textAdsInfo;
    Ref<PushButton> butSpin;
    Ref<Node> textDone, objButSpin, objButFree, objBackButton;
};
