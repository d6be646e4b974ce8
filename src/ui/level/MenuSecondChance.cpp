#include "ui/level/MenuSecondChance.h"

#include "economy/ads/AdsSystem.h"
#include "economy/wallet/CurrencyManager.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/data/DataProgress.h"
#include "framework/data/SessionData.h"
#include "framework/utils/NumberFormat.h"
#include "gameplay/flow/GameLogic.h"
#include "ui/frame/LocConstants.h"
#include "ui/level/MenuGame.h"
#include "ui/level/MenuPause.h"

#include <fmt/format.h>

namespace {

void LoseLevel() {
    ++DataProgress::data->game_failed;
    GameLogic::Instance->GameEnded(false);
}

}  // namespace

void MenuSecondChance::OnCreated() {
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard(std::bind_front(&MenuSecondChance::OnOGInitialized, this)));
}

void MenuSecondChance::OnOGInitialized(const OstrelGlimtInitCallbackResult&) {
    ReviveConfig::SyncConfig();
    config = ReviveConfig::GetConfig();
}

void MenuSecondChance::PrepareRevives() {
    SessionData& session = *SessionData::data;
    session.ReviveTriedCount = config.reviveGemsCount;
    session.ReviveTriedAdsCount = config.removeRVReviveOnIAP && AdsSystem::AnyPurchase() ? 0 : config.reviveAdsCount;
    session.ReviveGemsUsed = session.ReviveRVUsed = 0;
}

double MenuSecondChance::ReviveGemsPrice() const {
    const double base = config.reviveGemsPrice;
    return base + base * config.reviveGemsMultiply * SessionData::data->ReviveGemsUsed;
}

void MenuSecondChance::ShowMenu() {
    const SessionData& session = *SessionData::data;
    if (session.ReviveTriedCount <= 0 && session.ReviveTriedAdsCount <= 0) return LoseLevel();
    Open();

    objRevive->SetActive(session.ReviveTriedCount > 0);
    objReviveAds->SetActive(session.ReviveTriedAdsCount > 0);
    text_revive_percent_ads->SetText(fmt::format("+{:g}%", config.reviveAdPercent * 100));
    text_revive_percent_gems->SetText(fmt::format("+{:g}%", config.reviveGemsPercent * 100));
    text_price->SetText("<sprite=0>x" + NumberFormat::FormatPrice(ReviveGemsPrice()));
    text_revive_ads->SetText(fmt::format("<sprite=0> {}", LocConstants::Free()));

    // The level runs on behind the pause popup, which would cover the offer while its time runs out.
    MenuPause::Instance->HideMenu();
    MenuGame::Instance->HideMenu();
    GameLogic::Instance->PauseGame(true);
    MenuCurrency::Instance->RefreshCurrencyTypeVisibility(CurrencyShowType::game_revive);

    prevTimeLeft = -1;
    chanceTimer = chanceDelay;
    DrawCountdown();
    showTimer = true;
    AdsSystem::ReportVideoOffer(AdsRvTypes::revive);
    AnalyticManager::SetActivePlacement(PlacementType::GameSecondChance);
}

void MenuSecondChance::HideMenu() {
    if (!Close()) return;
    showTimer = false;
    MenuCurrency::Instance->RefreshCurrencyTypeVisibility(CurrencyShowType::game);
    GameLogic::Instance->PauseGame(false);
}

void MenuSecondChance::OnFrame() {
    // A tap meant for the offer in its last moment would land on what the level-end screen has in the same place,
    // however short a pause that screen asks for itself.
    if (lateTapsLeft > 0 && (lateTapsLeft -= Time::unscaledDeltaTime()) > 0) PauseInput(lateTapsLeft);
    if (!showTimer) return;
    chanceTimer -= Time::unscaledDeltaTime();
    if (chanceTimer >= 1) return DrawCountdown();
    SkipChance();
    lateTapsLeft = lateTapSeconds;
    PauseInput(lateTapsLeft);
}

void MenuSecondChance::DrawCountdown() {
    const int timeLeft = int(chanceTimer);
    if (std::exchange(prevTimeLeft, timeLeft) != timeLeft) text_timer->SetText(std::to_string(timeLeft));
}

// A stopped countdown means a payment or a video is already on its way, or the offer has closed: a second tap, or
// one in the frame in which the time ran out, must neither start another nor let the time run on under the first.
void MenuSecondChance::RestoreFullHP() {
    if (!std::exchange(showTimer, false)) return;
    CurrencyManager::Instance->TryDeductCurrency(GameCurrencyType::gems, ReviveGemsPrice(),
                                                 Guard([this](bool paid) { RestoreFullHPSuccess(paid); }), true, true,
                                                 SpendCurrencyType::game_revive);
}

void MenuSecondChance::RestoreFullHPSuccess(bool result) {
    showTimer = isShow;
    if (result)
        Revive(SessionData::data->ReviveTriedCount, SessionData::data->ReviveGemsUsed, config.reviveGemsPercent);
}

void MenuSecondChance::RestoreHalfHP() {
    if (!std::exchange(showTimer, false)) return;
    Click();
    AdsSystem::Instance->ShowRewardAd(Guard([this](bool watched) { OnAdFinished(watched); }), AdsRvTypes::revive);
}

void MenuSecondChance::OnAdFinished(bool result) {
    showTimer = isShow;
    if (result) Revive(SessionData::data->ReviveTriedAdsCount, SessionData::data->ReviveRVUsed, config.reviveAdPercent);
}

void MenuSecondChance::Revive(int& left, int& used, float share) {
    if (!isShow) return;
    --left;
    ++used;
    PauseInput();  // Or the tap on the button would also throw the first new bomb.
    HideMenu();
    GameLogic::Instance->ReviveGame(share);
}

void MenuSecondChance::SkipChance() {
    HideMenu();
    LoseLevel();
}
