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
#include "framework/data/DataUser.h"
#include "framework/events/EventsManager.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberCalculator.h"
#include "framework/utils/NumberFormat.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/difficulty/DifficultyManager.h"
#include "gameplay/level/LevelInfo.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/view/CameraManager.h"
#include "publisher/facade/OstrelGlimt.h"
#include "tournaments/MenuTournament.h"
#include "tournaments/MenuTournamentResults.h"
#include "tournaments/TournamentManager.h"
#include "ui/frame/HighlightItem.h"
#include "ui/frame/LocConstants.h"
#include "ui/frame/MenuInfo.h"
#include "ui/frame/MenuNewUserLvl.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/home/MenuNavigation.h"
#include "ui/home/MenuUnlock.h"
#include "ui/kit/ProgressBar.h"
#include "ui/level/MenuGameBombsItem.h"

#include <fmt/format.h>

using HomeFeatures::Status;

namespace {

/// The power bar runs between these shares of the power that the level was made for.
constexpr double weakPower = 0.8, strongPower = 1.35;

bool IsAvailable(UnlockType type) {
    return Status(type) > HomeFeatures::locked && HomeFeatures::IsOn(type);
}

/// True if last week's results were due, and are now on show.
bool ShowTournamentResults() {
    bool opened = false;
    opened = MenuTournamentResults::Instance->ShowMenu();
    return opened;
}

}  // namespace

void MenuHome::OnEnabled() {
    Listen(this, EventName::NewDay, &MenuHome::RefreshMenu);
    Listen(this, EventName::DateRefresh, &MenuHome::RefreshHighlights);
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
        if (!ShowTournamentResults()) RefreshUnlocks();
        return;
    }
    AmbientManager::Instance->LowPass(false);
    CameraManager::Instance->GameSceneSmooth(0);
    CameraManager::Instance->RestoreGameSceneSmooth();
    AdsSystem::Instance->HideBanner();
    TimeManager::Instance->VerifyTimeSync();
    MenuHomeProgress::Instance->ShowMenu(aimType);
    if (DataProgress::data->progress_new || ShowTournamentResults()) return;
    Open(aimType);
    RefreshMenu();
    RefreshUnlocks();
}

void MenuHome::HideMenu(NavAnimType aimType, bool) {
    if (obj_help_layer->active()) HideHint();
    Close(aimType);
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
    text_world->SetTerm(fmt::format("world{:02}", progress.world_id));
    text_stage->SetText(
        fmt::format("{}: {}{}", Tr("Level"), progress.stage_total_done + 1, won > 0 ? fmt::format(".{}", won) : ""));
    text_days->SetText(fmt::format("{}\n{}", LocConstants::Days(), DataTime::data->days_active));
    text_start->SetTerm(won != 0 ? "Continue" : "Begin");

    RefreshPower();
    RefreshTournament();
    ShowTournamentResults();
}

void MenuHome::RefreshPower() {
    BombManager::Instance->PrepareBombs();
    for (const auto& item : bombItems) item->SyncBomb();
    const double power = DifficultyManager::GetCurrentTotalPLayerAttack(), expected = DataGame::data->player_attack;
    const LevelInfo* level = LevelManager::Instance->CurLvlInfo();
    const double weak = expected * weakPower * (level ? level->BreakWinAdopt() : 1);
    textPower->SetText(Tr("menu_total_power") + ": " + Highlighted(NumberFormat::FormatValue(power, false)));
    sliderPower->SetValue(float(NumberCalculator::InverseLerp(weak, expected * strongPower, power)));
    const Color color = GetPowerColor();
    sliderPower->face = Fill{color.Mixed(Theme::white, 0.3f), color};
}

Color MenuHome::GetPowerColor() const {
    constexpr Color low = Theme::TonesOf(Role::danger).bottom, middle = Theme::TonesOf(Role::primary).bottom,
                    high = Theme::TonesOf(Role::confirm).bottom;
    const float t = sliderPower->value();
    return t <= 0.5f ? low.Mixed(middle, 2 * t) : middle.Mixed(high, 2 * t - 1);
}

void MenuHome::RefreshOfferTimer() {
    float timerLeft = TimeManager::notRunning;
    timerLeft = SpecialOffersManager::Instance->GetSmallestTimer();
    timerRefresh = 0;
    activeTimer = timerLeft >= TimeManager::unsynced;
    objSpecialObjectTimer->SetActive(activeTimer);
    if (!activeTimer) return;
    textSpecialOfferTimer->SetText(timerLeft < 0 ? LocConstants::Offline() : NumberFormat::FormatClock(timerLeft));
}

void MenuHome::RefreshTournament() {
    int place = 0;
    if (TimeManager::Instance->IsTimeSyncedRaw()) {
        TournamentManager::SyncData(TimeManager::Instance->CurDate());
        TournamentManager::Instance->SyncPlayers(-1);
        place = TournamentManager::Instance->PlayerPos() + 1;
    }
    objTournamentsPos->SetActive(place > 0);
    text_tournaments_pos->SetText(place > 0 ? std::to_string(place) : "");
}

void MenuHome::RefreshUnlocks() {
    if (!isShow) return;
    for (const Feature& feature : features) feature.button->node().SetActive(IsAvailable(feature.type));
    const bool popupOpened = MenuNewUserLvl::Instance->VerifyNewUserLvl() || MenuUnlock::Instance->VerifyUnlock();
    ArrangeButtons();
    if (obj_help_layer->active()) HideHint();
    if (popupOpened) return MenuNavigation::Instance->HideHelp();

    if (!ShowNextHint()) {
        MenuNavigation::Instance->RefreshHelps();
        if (!MenuHelp::Instance->IsActive()) OstrelGlimt::TryToShowAppRater();
    }
    RefreshHighlights();
}

bool MenuHome::ShowNextHint() {
    using enum UnlockType;
    const auto first = [this](UnlockType type, std::string_view tip) {
        return ShowHint(type, tip, HomeFeatures::hintPending);
    };
    if (first(level_chests, "help_level_chests0") || first(daily_rewards, "help_daily_rewards0") ||
        first(patrol_rewards, "help_patrol_rewards0") || first(task_center, "help_task_center0") ||
        first(progress_rewards, "help_progress_rewards0") || first(ads_rewards, "help_ads_rewards0") ||
        first(fortune_wheel, "help_fortune0") || first(chain_offers, "help_chain_offers0") || ShowSpecialOffer() ||
        first(bonus_levels, "help_bonus_levels0") || first(tournaments, "help_tournaments0")) {
        return true;
    }
    bool leagueOpen = false;
    leagueOpen = MenuTournament::Instance->IsShow();
    return !leagueOpen && Status(tournaments) == HomeFeatures::seen && HomeFeatures::IsReady(tournaments) &&
           ShowHint(tournaments, "help_tournaments1", HomeFeatures::seen);
}

bool MenuHome::ShowHint(UnlockType type, std::string_view tip, int atStatus) {
    if (Status(type) != atStatus || !HomeFeatures::IsOn(type)) return false;
    const Feature& feature = FeatureOf(type);
    MenuNavigation::Instance->HideHelp();
    MenuHelp::Instance->Spotlight(*feature.button, *obj_help_layer, feature.onLeft, 80, tip);
    return true;
}

void MenuHome::HideHint() {
    obj_help_layer->SetActive(false);
    MenuHelp::Instance->HideHelp();
}

bool MenuHome::ShowSpecialOffer() {
    int& status = Status(UnlockType::special_offers);
    if (status <= HomeFeatures::locked) return false;
    if (status == HomeFeatures::hintPending) {
        status = HomeFeatures::seen;
        DataUser::data->Save();
        SpecialOffersManager::Instance->ActivateBeginOffers();
    }
    bool opened = false;
    opened = SpecialOffersManager::Instance->TryToShowNewOffer();
    return opened;
}

void MenuHome::RefreshHighlights() {
    for (const Feature& feature : features) {
        feature.badge->SetHighlight(feature.button->node().active() && HomeFeatures::IsReady(feature.type) &&
                                    Status(feature.type) > HomeFeatures::locked);
    }
}

void MenuHome::RefreshHorizontalLayout() {
    horLayout->LayOut();
}

const MenuHome::Feature& MenuHome::FeatureOf(UnlockType type) const {
    return features.at(size_t(std::ranges::find(features, type, &Feature::type) - features.begin()));
}

Vector3 MenuHome::UnlockPos(UnlockType type) const {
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
