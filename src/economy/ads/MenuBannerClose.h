#pragma once

#include "ui/frame/MenuScreen.h"

/// The small close button on the banner's corner, which opens the no-ads offer.
class MenuBannerClose : public MenuScreen, public SingleInstance<MenuBannerClose> {
public:
    /// After a delay.
    void ShowMenu();
    void HideMenu();
    /// Moves it to the banner's corner.
    void RefreshHeight();
    void RefreshVisibility();

private:
    static constexpr float showDelay = 1.5f, refreshTime = 1;  ///< Scaled seconds.

    void Build() override;
    void OnFrame() override;
    void ShowMenuAction();
    void SelectCloseBanner();

    Ref<RectTransform> rectCloseBanner;
    bool isShowDelay = false;
    float showTimer = 0, refreshTimer = 0;
};
