/*
 * Fills the home hub from the saved data and the managers, and passes its taps on to other
 * screens. `ShowMenu` opens the path and then the hub with its refreshes, unless a walk or the
 * league's results come first. Events repeat the refreshes later, and `OnFrame` keeps the offer
 * countdown running. `SelectBegin` hides hub and path before it announces the level.
 */
#include "ui/home/MenuHome.h"

#include "economy/ads/AdsSystem.h"
#include "economy/offers/MenuAdsOffer.h"
#include "economy/wallet/MenuCurrency.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "features/special_offers/SpecialOffersManager.h"
#include "framework/audio/AmbientManager.h"
#include "framework/data/DataAds.h"
#include "framework/data/DataGame.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataTime.h"
#include "framework/events/EventsManager.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/view/CameraManager.h"
#include "tournaments/MenuTournamentResults.h"
#include "tournaments/TournamentManager.h"
#include "ui/frame/LocConstants.h"
#include "ui/frame/MenuInfo.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/kit/ProgressBar.h"
#include "ui/level/MenuGameBombsItem.h"

#include <fmt/format.h>

using HomeFeatures::IsAvailable;

namespace {

/// The power bar runs between these shares of the power that the level was made for.
constexpr double weakPower = 0.8, strongPower = 1.35;

}  // namespace

void MenuHome::OnEnabled() {
    Listen(this, EventName::NewDay, &MenuHome::RefreshMenu);
    Listen(this, EventName::DateRefresh, &MenuHome::RefreshHighlights);
    // The power label is joined from translated text, so a new language needs it set again.
    Listen(this, EventName::SettingsNewLanguage, &MenuHome::RefreshMenu);
    Listen(this, EventName::RefreshUnlocks, &MenuHome::RefreshUnlocks);
}

void MenuHome::OnFrame() {
    if (!isShow || !activeTimer) return;
    timerRefresh += TimeManager::UnscaledDeltaTime();
    if (timerRefresh >= timerRefreshDelay) RefreshOfferTimer();
}

void MenuHome::ShowMenu(NavAnimType aimType) {
    if (isShow) {
        MenuHomeProgress::Instance->RefreshProgressRewards();
        if (!MenuTournamentResults::Instance->ShowMenu()) RefreshUnlocks();
        return;
    }
    AmbientManager::Instance->LowPass(false);
    CameraManager::Instance->GameSceneSmooth(0);
    CameraManager::Instance->RestoreGameSceneSmooth();
    AdsSystem::Instance->HideBanner();
    TimeManager::Instance->VerifyTimeSync();
    MenuHomeProgress::Instance->ShowMenu(aimType);
    // Comes after the path has opened, since the path is what walks; `MenuHomeProgress::Arrive`
    // clears `progress_new` and then calls here again. While the flag is set, the league's results
    // are not asked for.
    if (DataProgress::data->progress_new || MenuTournamentResults::Instance->ShowMenu()) return;
    Open(aimType);
    RefreshMenu();
    RefreshUnlocks();
}

void MenuHome::HideMenu(NavAnimType aimType) {
    HideHint();
    Close(aimType);
    // Runs whatever `Close` did, as the path may be showing while the hub is still held back.
    MenuHomeProgress::Instance->HideMenu(aimType);
}

void MenuHome::RefreshMenu() {
    if (!isShow) return;
    AmbientManager::Instance->LowPass(false);
    MenuCurrency::Instance->RefreshCurrencyTypeVisibility(CurrencyShowType::menu);
    objPowerInfo->SetActive(IsAvailable(UnlockType::nav_upgrades) || IsAvailable(UnlockType::nav_artifacts) ||
                            IsAvailable(UnlockType::nav_talents));
    RefreshOfferTimer();

    objNoAdsButton->SetActive(!AdsSystem::adsRemoved() && DataAds::data->total_fs > 0);

    const DataProgress& progress = *DataProgress::data;
    const int won = progress.world_lvls_done;
    // World 3 gives the term `world03`.
    text_world->SetTerm(fmt::format("world{:02}", progress.world_id));
    text_stage->SetText(LocConstants::StageLabel());
    text_days->SetText(fmt::format("{}\n{}", LocConstants::Days(), DataTime::data->days_active));
    text_start->SetTerm(won != 0 ? "Continue" : "Begin");

    RefreshPower();
    RefreshTournament();
    MenuTournamentResults::Instance->ShowMenu();
}

void MenuHome::RefreshPower() {
    BombManager::Instance->PrepareBombs();
    for (const auto& item : bombItems) item->SyncBomb();
    const double power = DifficultyManager::GetCurrentTotalPLayerAttack(), expected = DataGame::data->player_attack;
    const LevelInfo* level = LevelManager::Instance->CurLvlInfo();
    // `BreakWinAdopt` moves the lower end alone. With 1000 expected and a factor of 1 the bar runs
    // from 800 to 1350, so a power of 1075 fills half of it; a factor of 0.5 would start it at
    // 400.
    const double weak = expected * weakPower * (level ? level->BreakWinAdopt() : 1);
    textPower->SetText(Tr("menu_total_power") + ": " + Highlighted(NumberFormat::FormatValue(power, false)));
    sliderPower->SetValue(float(NumberCalculator::InverseLerp(weak, expected * strongPower, power)));
    // Read back from the bar, so the bar's value has to be set first.
    const Color color = GetPowerColor();
    sliderPower->face = Fill{color.Mixed(Theme::white, 0.3f), color};
}

// Two blends that meet in the middle colour at 0.5: a value of 0.25 is midway from low to middle,
// and 0.75 midway from middle to high.
Color MenuHome::GetPowerColor() const {
    constexpr Color low = Theme::TonesOf(Role::danger).bottom, middle = Theme::TonesOf(Role::primary).bottom,
                    high = Theme::TonesOf(Role::confirm).bottom;
    const float t = sliderPower->value();
    return t <= 0.5f ? low.Mixed(middle, 2 * t) : middle.Mixed(high, 2 * t - 1);
}

void MenuHome::RefreshOfferTimer() {
    const float timerLeft = SpecialOffersManager::Instance->GetSmallestTimer();
    timerRefresh = 0;
    // A value below `unsynced` hides the timer, and `OnFrame` stops asking until a refresh finds
    // one again. Other negative values still show it, with the offline text in place of a clock.
    activeTimer = timerLeft >= TimeManager::unsynced;
    objSpecialObjectTimer->SetActive(activeTimer);
    if (!activeTimer) return;
    textSpecialOfferTimer->SetText(timerLeft < 0 ? LocConstants::Offline() : NumberFormat::FormatClock(timerLeft));
}

void MenuHome::RefreshTournament() {
    const bool online = TimeManager::Instance->IsTimeSyncedRaw();
    objTournamentsPos->SetActive(online);
    if (!online) return;
    // The league is synced to the current date before its players are. The place counts from 0, so
    // 0 shows as 1.
    TournamentManager::SyncData(TimeManager::Instance->CurDate());
    TournamentManager::Instance->SyncPlayers(-1);
    text_tournaments_pos->SetText(std::to_string(TournamentManager::Instance->PlayerPos() + 1));
}

const MenuHome::Feature& MenuHome::FeatureOf(UnlockType type) const {
    // For a type without a button `find` yields the end, and `at` throws instead of reading past
    // it.
    return features.at(size_t(std::ranges::find(features, type, &Feature::type) - features.begin()));
}

Vector3 MenuHome::UnlockPos(UnlockType type) const {
    // Holds for a hidden button too, because `ArrangeButtons` gives it a place whether it shows or
    // not.
    return FeatureOf(type).button->node().position();
}

void MenuHome::SelectFeature(UnlockType type) {
    Click();
    HomeFeatures::Open(type);
}

void MenuHome::SelectSettings() {
    Click();
    EventsManager::Instance->TriggerEvent(EventName::SettingsShow);
}

void MenuHome::SelectNoAds() {
    Click();
    MenuAdsOffer::Instance->ShowMenu(false);
}

void MenuHome::SelectPowerInfo() {
    Click();
    MenuInfo::Instance->ShowMenu(InfoType::power);
}

void MenuHome::SelectBegin() {
    Click();
    HideMenu(NavAnimType::gen);
    EventsManager::Instance->TriggerEvent(EventName::LevelPrepare);
    EventsManager::Instance->TriggerEvent(EventName::LevelStart);
}
