#pragma once

#include "framework/config/ReviveConfig.h"
#include "ui/frame/MenuScreen.h"

struct OstrelGlimtInitCallbackResult;

/// Offers more bombs, for gems or for a video, once they have run out. The level stands still behind it.
class MenuSecondChance : public MenuScreen, public SingleInstance<MenuSecondChance> {
public:
    /// At the start of a level.
    void PrepareRevives();
    /// With no revive left the level is lost instead.
    void ShowMenu();
    void HideMenu();
    /// It grows with each gem revive in a level.
    double ReviveGemsPrice() const;

private:
    static constexpr float chanceDelay = 11;       ///< The offer ends when less than a second of this is left.
    static constexpr float lateTapSeconds = 0.6f;  ///< No tap counts for this long after the offer ran out.

    void Build() override;
    void OnCreated() override;
    void OnFrame() override;
    void OnOGInitialized(const OstrelGlimtInitCallbackResult& result);
    void DrawCountdown();

    void RestoreFullHP();
    void RestoreFullHPSuccess(bool result);
    void RestoreHalfHP();
    void OnAdFinished(bool result);
    void Revive(int& left, int& used, float share);
    void SkipChance();

    ReviveConfig config;
    Ref<Label> text_timer, text_price, text_revive_ads, text_revive_percent_ads, text_revive_percent_gems;
    Ref<Node> objRevive, objReviveAds;
    bool showTimer = false;  ///< Off while a payment or a video is under way.
    float chanceTimer = 0;
    float lateTapsLeft = 0;  ///< Unscaled seconds in which no tap counts, once the offer has run out.
    int prevTimeLeft = -1;
};
