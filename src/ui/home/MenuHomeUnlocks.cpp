// What the hub brings up by itself: level-ups, unlocks, hints, offers and badges.

#include "ui/home/MenuHome.h"

#include "engine/ui/RectTransform.h"
#include "features/special_offers/SpecialOffersManager.h"
#include "publisher/facade/OstrelGlimt.h"
#include "tournaments/MenuTournament.h"
#include "tournaments/MenuTournamentResults.h"
#include "ui/frame/HighlightItem.h"
#include "ui/frame/MenuNewUserLvl.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuNavigation.h"
#include "ui/home/MenuUnlock.h"

using HomeFeatures::IsAvailable;
using HomeFeatures::Status;

namespace {

using enum UnlockType;

constexpr float tipHeight = 80;

/// In their order. The special offers have no hint: their turn goes to an offer that is due.
constexpr std::pair<UnlockType, std::string_view> firstHints[] = {
    {level_chests, "help_level_chests0"},
    {daily_rewards, "help_daily_rewards0"},
    {patrol_rewards, "help_patrol_rewards0"},
    {task_center, "help_task_center0"},
    {progress_rewards, "help_progress_rewards0"},
    {ads_rewards, "help_ads_rewards0"},
    {fortune_wheel, "help_fortune0"},
    {chain_offers, "help_chain_offers0"},
    {special_offers, {}},
    {bonus_levels, "help_bonus_levels0"},
    {tournaments, "help_tournaments0"},
};

/// True if a popup has the player's attention. Each of them refreshes the hub again when it closes.
bool ShowNextPopup() {
    // The chain stops at the first true, so the order is a ranking. VerifyUnlock, which opens a
    // popup itself, runs only when neither tournament results nor a level-up are in the way.
    MenuNewUserLvl& levelUp = *MenuNewUserLvl::Instance;
    return MenuTournamentResults::Instance->IsShow() || levelUp.VerifyNewUserLvl() || levelUp.IsShow() ||
           MenuUnlock::Instance->VerifyUnlock();
}

// A finished hint starts the first offers before the manager is asked for one to show. The result
// tells ShowNextHint whether this turn is taken.
bool ShowSpecialOffer() {
    if (HomeFeatures::FinishHint(special_offers)) SpecialOffersManager::Instance->ActivateBeginOffers();
    return SpecialOffersManager::Instance->TryToShowNewOffer();
}

}  // namespace

// Gives the player one thing at a time: a popup, then an action that was waiting for the hub, then
// a hub hint, then a hint of the tab bar. Does nothing while the hub is hidden.
void MenuHome::RefreshUnlocks() {
    if (!isShow) return;
    for (const Feature& feature : features) feature.button->node().SetActive(IsAvailable(feature.type));
    const bool popupOpen = ShowNextPopup();
    ArrangeButtons();
    HideHint();
    // Returns before the badges, which keep their last state until the next refresh.
    if (popupOpen) return MenuNavigation::Instance->HideHelp();
    // Emptied before the call, so a refresh that the action causes cannot run it a second time.
    if (const auto open = std::exchange(openWhenShown, nullptr)) {
        MenuNavigation::Instance->HideHelp();
        open();
        return RefreshHighlights();
    }

    if (!ShowNextHint()) {
        MenuNavigation::Instance->RefreshHelps();
        OstrelGlimt::TryToShowAppRater();
    }
    RefreshHighlights();
}

bool MenuHome::ShowNextHint() {
    for (const auto& [type, tip] : firstHints) {
        if (!IsAvailable(type)) continue;
        // Tested before the status because this entry has no text to show. An offer that comes up
        // here holds back the hints for bonus levels and tournaments, which stand after it.
        if (type == special_offers) {
            if (ShowSpecialOffer()) return true;
        } else if (Status(type) == HomeFeatures::hintPending) {
            ShowHint(type, tip);
            return true;
        }
    }
    // Reached only when no first hint is left to show. It needs the tournaments to have been seen
    // already, so it cannot replace their first hint.
    const bool firstLeagueReward = IsAvailable(tournaments) && Status(tournaments) == HomeFeatures::seen &&
                                   HomeFeatures::IsReady(tournaments) && !MenuTournament::Instance->IsShow();
    if (firstLeagueReward) ShowHint(tournaments, "help_tournaments1");
    return firstLeagueReward;
}

void MenuHome::ShowHint(UnlockType type, std::string_view tip) {
    const Feature& feature = FeatureOf(type);
    // Must come before Spotlight: it also closes MenuHelp, which the hub and the bar share, and
    // would take the new hint down.
    MenuNavigation::Instance->HideHelp();
    MenuHelp::Instance->Spotlight(*feature.button, *obj_help_layer, feature.onLeft, tipHeight, tip);
}

void MenuHome::HideHint() {
    // Without this check the hub would close a hint that belongs to the tab bar.
    if (!obj_help_layer->active()) return;
    obj_help_layer->SetActive(false);
    MenuHelp::Instance->HideHelp();
}

void MenuHome::RefreshHighlights() {
    for (const Feature& feature : features) {
        feature.badge->SetHighlight(IsAvailable(feature.type) && HomeFeatures::IsReady(feature.type));
    }
}
