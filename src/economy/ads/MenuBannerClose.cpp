/*
 * Shows the banner's close button some time after the banner and keeps it on the banner's corner.
 * `ShowMenu` only starts a timer; `OnFrame` opens the button when that runs out, then moves it
 * again at every refresh, as the corner may shift.
 */
#include "economy/ads/MenuBannerClose.h"

#include "economy/ads/AdsSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "publisher/facade/OstrelGlimt.h"

namespace {

constexpr Vector2 defaultPos{-28, 200};  ///< Units from the bottom right corner.
constexpr Vector3 offScreen{-512};

}  // namespace

void MenuBannerClose::ShowMenu() {
    if (isShow) return;
    // A second call during the delay starts the wait again.
    showTimer = 0;
    isShowDelay = true;
}

void MenuBannerClose::OnFrame() {
    if (isShowDelay && (showTimer += Time::deltaTime()) > showDelay) ShowMenuAction();
    if (isShow && (refreshTimer += Time::deltaTime()) > refreshTime) {
        refreshTimer = 0;
        RefreshHeight();
    }
}

void MenuBannerClose::ShowMenuAction() {
    isShowDelay = false;
    Open();
    uiAnim->OverwriteCanvasMatchValue(1);
    rectCloseBanner->node().SetPosition(offScreen);
    // Starting at 0.9 of the 1 second period brings the first move about 0.1 seconds after
    // opening, and the button waits off screen until then.
    refreshTimer = 0.9f * refreshTime;
}

void MenuBannerClose::RefreshHeight() {
    if (const Node* corner = BannerBackground::RectCloseButton()) {
        rectCloseBanner->node().SetPosition(corner->position());
    } else {
        // Without a corner to follow, the button falls back to a fixed place.
        rectCloseBanner->SetAnchoredPosition(defaultPos);
    }
}

void MenuBannerClose::RefreshVisibility() {
    if (AdsSystem::adsRemoved()) HideMenu();
}

void MenuBannerClose::HideMenu() {
    isShowDelay = false;  // Or the button would come up after its banner has gone.
    Close();
}

void MenuBannerClose::SelectCloseBanner() {
    PauseInput();
    AdsSystem::Instance->ShowAdsOffer(false);
}
