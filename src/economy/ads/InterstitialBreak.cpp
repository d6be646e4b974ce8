/*
 * Runs a break in which the player picks an interstitial or a video that pays coins.
 * `ShowAdsBreak` stores the callback, then ends the break at once, goes straight to an
 * interstitial or opens the popup. `HideAdsBreak` is the common end: it closes the popup, gives
 * the input back and runs the callback.
 */
#include "economy/ads/InterstitialBreak.h"

#include "economy/ads/AdsSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/control/ControlManagerGame.h"
#include "ui/frame/LocConstants.h"
#include "ui/frame/RewardBundle.h"
#include "ui/frame/UIManager.h"

namespace {

constexpr const char* placement = "adsBreakBonus";

}  // namespace

void InterstitialBreak::OnCreated() {
    createdAt = Time::time();
    UIManager::Register(UIManager::id::ShowAdsBreak, *uiAnim);
}

void InterstitialBreak::OnFrame() {
    if (isShow) butVideo->SetInteractable(OstrelGlimt::IsRewardedVideoAvailable());
}

void InterstitialBreak::ShowAdsBreak(AdsBreakCallback finishBreak, bool forceBreak) {
    adsBreakCallback = std::move(finishBreak);
    // Counts breaks that end at once for lack of an ad, too.
    ++showTried;
    if (!OstrelGlimt::IsInterstitialAvailable() || !OstrelGlimt::AreInterstitialDisplayConditionsMet() ||
        AdsSystem::adsRemoved()) {
        return HideAdsBreak();
    }
    // Without `forceBreak`, tries 1 and 2 may open the popup, and try 3 is only an interstitial
    // and starts the count again. Forced breaks raise the count as well, so the next unforced one
    // can skip the popup.
    if (showTried > triesWithPopup && !forceBreak) {
        showTried = 0;
        return ShowInterstitialOnly();
    }
    if (!Open()) return;
    inputBefore = ControlManagerGame::Instance->ActiveInput();
    ControlManagerGame::Instance->SetInputID(InputType::none);
    text_free_rv->SetText("<sprite=2>" + std::string(LocConstants::Free()));
    OstrelGlimt::OnRewardedVideoButtonShown(placement);
}

void InterstitialBreak::ShowInterstitialOnly() {
    if (!OstrelGlimt::IsInterstitialAvailable()) {
        Log::Info("Interstitial AD is not available");
        return HideAdsBreak();
    }
    // The result is ignored: the break ends whether or not the ad was shown.
    OstrelGlimt::ShowInterstitial(Guard([this](bool) { HideAdsBreak(); }), true);
}

void InterstitialBreak::HideAdsBreak() {
    // A break without a popup never saved `inputBefore`, so the input is restored only if `Close`
    // reports that it closed something.
    if (Close()) ControlManagerGame::Instance->SetInputID(inputBefore);
    if (const AdsBreakCallback callback = std::exchange(adsBreakCallback, nullptr)) callback();
}

void InterstitialBreak::SetTextPriceNoAdsBreak(std::string_view value) {
    text_no_ads_price->SetText(value);
}

void InterstitialBreak::SelectInterstitial() {
    Sound(SndInterface::click_select);
    ShowInterstitialOnly();
}

void InterstitialBreak::SelectRV() {
    Sound(SndInterface::click_select);
    if (!OstrelGlimt::IsRewardedVideoAvailable() || Time::time() - createdAt <= videoWarmUp) {
        return Log::Info("NO RV AVAILABLE");
    }
    const auto finish = Guard([this](bool earned) {
        // The popup stays open after a skipped video, so the player can choose again.
        if (!earned) return Log::Info("RV SKIPPED");
        Sound(SndInterface::click_select);
        RewardBundle().Coins(AdsBreakBonus).Grant();
        HideAdsBreak();
    });
    OstrelGlimt::ShowRewardedVideo(finish, placement);
}
