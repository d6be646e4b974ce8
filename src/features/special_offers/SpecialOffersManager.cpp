/*
 * Moves each offer through its saved status: activated when it is queued, shown once it has a
 * countdown, then expired or bought. While no offer is live a delay timer runs, and OnFrame queues
 * the next offer when it ends. TryToShowNewOffer then gives a waiting offer one of three timer
 * slots and opens the popup. RemoveOffer ends an offer and lets the delay start again. Statuses
 * and slots live in DataOffers, so changes to them are followed by a save.
 */
#include "features/special_offers/SpecialOffersManager.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "economy/offers/IAPSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "features/special_offers/MenuSpecialOffers.h"
#include "framework/data/DataOffers.h"
#include "framework/data/DataProgress.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberCalculator.h"
#include "publisher/facade/OstrelGlimt.h"

namespace {

using Manager = SpecialOffersManager;

struct Offer {
    std::optional<ArtifactFamily> artifact;
    double coinHours, gems;
};

// Indexed by offer id, so the order must match LimitedOfferType. Rows without an artifact family
// get their main reward from the switch in MainReward.
constexpr std::array<Offer, Manager::maxOffers> offers{{
    {{}, 64, 1000},
    {ArtifactFamily::attack, 48, 1000},
    {ArtifactFamily::bigger_rewards, 70, 1250},
    {{}, 55, 1500},
    {ArtifactFamily::more_bombs, 48, 1000},
    {{}, 48, 1500},
    {ArtifactFamily::double_damage, 48, 1000},
    {ArtifactFamily::double_count, 80, 2000},
    {ArtifactFamily::radius, 48, 1000},
    {ArtifactFamily::double_radius, 60, 1150},
}};

constexpr int artifactCount = 100, barrelReward = 150, designReward = 1000, fortuneKeyReward = 100;
constexpr int lossesForOffer = 3;
constexpr std::array slots{TimerType::special_offer1, TimerType::special_offer2, TimerType::special_offer3};

SavedArray<int>& Statuses() {
    return DataOffers::data->offer_status;
}

// Waiting offers count as live too, so the delay does not run while one is still queued.
bool IsLive(int status) {
    return status == Manager::activated || status == Manager::shown;
}

// Picks the lowest id not yet used in this cycle. Once none is left, expired and bought offers go
// back to none and the cycle restarts at 0; live offers keep their status.
int NextOfCycle() {
    const auto unused = std::ranges::find(Statuses(), int(Manager::none));
    if (unused != Statuses().end()) return int(unused - Statuses().begin());
    std::ranges::replace_if(Statuses(), std::not_fn(IsLive), int(Manager::none));
    return 0;
}

}  // namespace

void SpecialOffersManager::OnCreated() {
    // Until the publisher's initialisation finishes, config holds its default-constructed values.
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard([this](const auto&) {
        SpecialOffersConfig::SyncConfig();
        config = SpecialOffersConfig::GetConfig();
    }));
}

void SpecialOffersManager::OnEnabled() {
    Listen(this, EventName::TimeSyncDone, &SpecialOffersManager::RefreshTimeSync);
}

void SpecialOffersManager::RefreshTimeSync(bool synced) {
    if (synced) RefreshNewOfferTimer();
}

void SpecialOffersManager::OnFrame() {
    // The delay is looked at only while no offer is live and no level is being played, and then
    // about once a second.
    if (!activeTimer || SessionData::data->InGame) return;
    if ((timerRefresh += TimeManager::UnscaledDeltaTime()) < timerRefreshDelay) return;
    timerRefresh = 0;
    if (TimeManager::Instance->VerifyTimer(TimerType::special_new_offer, true) == 0) ActivateNewOffer(-1);
}

void SpecialOffersManager::ActivateBeginOffers() {
    for (int id : config.specialOffersIDsToShowAtBegin) ActivateNewOffer(id);
}

// The status must be set before RefreshNewOfferTimer, because the two methods call each other.
// With three losses the refresh activates the barrels; the nested refresh then finds them live and
// goes on to the timer instead of activating them again. An offer that is already live is left as
// it is.
void SpecialOffersManager::ActivateNewOffer(int forceOfferID) {
    if (forceOfferID >= maxOffers) return Log::Warning("There is no special offer {}", forceOfferID);
    int& status = Statuses()[forceOfferID < 0 ? NextOfCycle() : forceOfferID];
    if (!IsLive(status)) {
        status = activated;
        RefreshNewOfferTimer();
    }
    DataOffers::data->Save();
}

bool SpecialOffersManager::TryToShowNewOffer() {
    if (!TimeManager::Instance->IsTimeSyncedRaw()) return false;
    // The next one waits for its own popup: closing this one refreshes the hub again.
    if (MenuSpecialOffers::Instance->IsShow()) return true;
    for (int id = 0; id < maxOffers; ++id) {
        if (Statuses()[id] != activated) continue;
        // This must run before the status changes, since slots count as taken only for offers
        // marked shown. An offer that finds no slot goes back to none, so the cycle can pick it
        // again.
        const bool onSale = CalculateOfferTimer(id);
        Statuses()[id] = onSale ? shown : none;
        DataOffers::data->Save();
        if (!onSale) continue;
        MenuSpecialOffers::Instance->ShowMenu(id);
        return true;
    }
    return false;
}

// Removes the slots of all offers on sale and picks one of the rest at random. With two offers on
// sale, exactly one slot is left.
bool SpecialOffersManager::CalculateOfferTimer(int id) const {
    std::vector<TimerType> unused(slots.begin(), slots.end());
    for (int other = 0; other < maxOffers; ++other) {
        if (GetOfferStatus(other)) std::erase(unused, OfferTimer(other));
    }
    if (unused.empty()) return false;
    const TimerType slot = unused[Random::global().Range(0, int(unused.size()))];
    DataOffers::data->offer_timer_id[id] = int(slot);
    SetNewOfferTimer(slot, config.specialOfferAvailabilityTime);
    return true;
}

// The status and slot are cleared before the refreshes, so that the delay can start if this was
// the last live offer and the popup no longer counts it as on sale.
void SpecialOffersManager::RemoveOffer(int id, Status result) {
    Statuses()[id] = result;
    DataOffers::data->offer_timer_id[id] = 0;
    DataOffers::data->Save();
    RefreshNewOfferTimer();
    MenuSpecialOffers::Instance->RefreshOffers();
}

void SpecialOffersManager::RefreshNewOfferTimer() {
    constexpr int barrels = int(LimitedOfferType::offer_barrel_hero);
    DataProgress& progress = *DataProgress::data;
    if (progress.game_failed >= lossesForOffer && !IsLive(Statuses()[barrels])) {
        ActivateNewOffer(barrels);
        progress.game_failed = 0;
        progress.Save();
        // The nested activation has already run this method to its end and settled the delay
        // timer.
        return;
    }
    TimeManager& clock = *TimeManager::Instance;
    activeTimer = std::ranges::none_of(Statuses(), IsLive);
    if (!activeTimer) {
        StopOfferTimer(TimerType::special_new_offer);
    } else if (clock.VerifyTimer(TimerType::special_new_offer, true) == TimeManager::notRunning) {
        // Starting only from notRunning lets repeated calls leave a delay that is under way
        // untouched.
        SetNewOfferTimer(TimerType::special_new_offer, config.newSpecialOfferDelay);
    }
}

bool SpecialOffersManager::GetOfferStatus(int id) {
    return Statuses()[id] == shown;
}

TimerType SpecialOffersManager::OfferTimer(int id) {
    return TimerType(DataOffers::data->offer_timer_id[id]);
}

float SpecialOffersManager::GetSmallestTimer() {
    std::optional<float> smallest;
    for (int slot : DataOffers::data->offer_timer_id) {
        // A slot of 0 means the offer has no countdown.
        if (slot == 0) continue;
        const float left = TimeManager::Instance->VerifyTimer(TimerType(slot), true);
        // The first accepted value is compared with itself. Countdowns of 3600 and 120 seconds
        // give 120.
        if (left >= TimeManager::unsynced) smallest = std::min(left, smallest.value_or(left));
    }
    return smallest.value_or(TimeManager::notRunning);
}

void SpecialOffersManager::SetNewOfferTimer(TimerType type, float time) {
    StopOfferTimer(type);
    TimeManager::Instance->SetTimer(type, time);
}

void SpecialOffersManager::StopOfferTimer(TimerType type) {
    TimeManager::Instance->StopTimer(type);
}

bool SpecialOffersManager::HasArtifact(int id) {
    return offers.at(id).artifact.has_value();
}

// Ids 0, 3 and 5 have no artifact family and reach the switch. An id outside the table makes at()
// throw.
RewardBundle SpecialOffersManager::MainReward(int id) {
    if (const auto family = offers.at(id).artifact) {
        return RewardBundle().Artifact(
            ArtifactsManager::GetNewArtifact(int(ArtifactState::legendary), int(*family), artifactCount));
    }
    switch (LimitedOfferType(id)) {
    case LimitedOfferType::offer_barrel_hero: return RewardBundle().Barrels(barrelReward);
    case LimitedOfferType::offer_fortune_owner: return RewardBundle().Keys(KeyType::fortune, fortuneKeyReward);
    default: return RewardBundle().RandomDesigns(designReward, DataProgress::data->level_total_done);
    }
}

RewardBundle SpecialOffersManager::CurrencyRewards(int id) {
    // By the morning's stage, so that an offer keeps its value through the day.
    const double perHour = NumberCalculator::CoinsPerHour(DataProgress::data->stage_total_done_of_day);
    // Offer 0 at 123 coins an hour comes to 64 * 123 = 7872, which is cut to 7870.
    return RewardBundle().Coins(NumberCalculator::FloorTo(offers.at(id).coinHours * perHour, 10)).Gems(offers[id].gems);
}

void SpecialOffersManager::TryBuyOffer(int id) {
    MenuScreen::PauseInput();
    // Adding the id requires the special offers in IAPTypes to be consecutive and in the same
    // order as the offer ids.
    IAPSystem::Instance->TryPurchaseItem(IAPTypes::specialoffer0 + id,
                                         Guard([this](bool result) { BuyOfferCallBack(result); }));
}

void SpecialOffersManager::ApplyOfferReward(int id) {
    RemoveOffer(id, bought);
    // The bundle is kept so that the popup opened by BuyOfferCallBack shows the same rewards that
    // are granted here.
    granted = MainReward(id).Add(CurrencyRewards(id)).Drawn();
    granted.Grant();
}

// Only shows the rewards; ApplyOfferReward must have filled granted first. A failed purchase opens
// nothing.
void SpecialOffersManager::BuyOfferCallBack(bool result) const {
    if (result) granted.Show(RewardInfo::reward, [] { MenuSpecialOffers::Instance->PurchaseRefresh(); });
}
