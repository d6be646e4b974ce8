/*
 * Works out what each offer holds, takes its payment and moves the chains' counters in DataOffers.
 * A tap enters at TrySelectOffer and reaches SelectOfferAction directly, after enough videos or
 * after a purchase; the screen then plays the opening and calls PrepareChainRewards without a
 * node, which grants, moves the counter and saves. Rewards are not stored: ChainRewards draws them
 * again from the offer's id and chain, so a preview and the later grant agree. The limits and
 * chances come from a config that is read once the SDK has started.
 */
#include "features/chain_offers/ChainOffersManager.h"

#include "economy/ads/AdsSystem.h"
#include "economy/artifacts/ArtifactsManager.h"
#include "economy/offers/IAPSystem.h"
#include "features/chain_offers/MenuChainOffers.h"
#include "framework/data/DataOffers.h"
#include "framework/events/EventsManager.h"
#include "framework/random/RandomManager.h"
#include "framework/utils/NumberCalculator.h"
#include "publisher/facade/OstrelGlimt.h"

namespace {

constexpr size_t rewardsPerOffer = 2;
// Each row of amounts has `entries` values; after `chanceSlots` offers the equipment chance comes
// back to the same slot.
constexpr int entries = 15, chanceSlots = 100, seedStep = 256;

/// One kind of reward that an offer may hold.
struct Category {
    // Compared with a draw below 100, and only while the offer has a free place.
    int percent;
    void (*add)(RewardBundle& to, double amount, int seed);
    // The first index is the value of ChainOfferType, so the row for videos has to come first.
    double amounts[2][entries];  ///< By chain.
};

// The seed settles only the hours. The coins follow CoinsPerHour at the moment of the call, so one
// offer can be worth more later on.
void AddCoins(RewardBundle& to, double hours, int) {
    // Rounded to a whole number first, so that a product like 749.9999 counts as 750 and does not
    // lose a whole step of ten.
    to.Coins(NumberCalculator::FloorTo(std::nearbyint(NumberCalculator::CoinsPerHour(-1) * hours), 10));
}

template <KeyType type>
void AddKeys(RewardBundle& to, double count, int) {
    to.Keys(type, count);
}

/// In the order of their draws. The first also fills what the others leave empty.
constexpr Category categories[] = {
    {35,
     AddCoins,
     {{0.5, 0.75, 1, 1.25, 1.5, 2, 1.75, 1, 0.7, 0.9, 1.2, 0.6, 0.5, 1.5, 1},
      {3, 4, 3.5, 4.5, 5, 5.5, 6, 3.5, 4.5, 6.5, 4.25, 3, 6, 6.25, 4.75}}},
    {40,
     [](RewardBundle& to, double gems, int) { to.Gems(gems); },
     {{5, 10, 15, 20, 25, 30, 20, 5, 10, 25, 20, 15, 10, 5, 30},
      {50, 60, 70, 80, 65, 50, 55, 65, 55, 70, 65, 50, 80, 60, 70}}},
    {50,
     [](RewardBundle& to, double points, int seed) { to.RandomDesigns(points, seed); },
     {{3, 5, 7, 10, 12, 7, 5, 10, 15, 7, 3, 5, 10, 5, 12},
      {15, 17, 20, 15, 25, 20, 15, 17, 20, 25, 15, 20, 25, 15, 17}}},
    {30,
     AddKeys<KeyType::simple>,
     {{1, 2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 3, 1, 2, 1}, {3, 2, 3, 1, 3, 2, 2, 3, 2, 1, 2, 3, 2, 2, 3}}},
    {40,
     AddKeys<KeyType::epic>,
     {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 1, 2, 2, 1, 2, 1, 2, 1, 2, 1, 2, 2, 2, 2}}},
    {50,
     [](RewardBundle& to, double barrels, int) { to.Barrels(barrels); },
     {{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}, {3, 5, 7, 10, 15, 10, 7, 5, 7, 10, 15, 10, 7, 5, 3}}},
    {40,
     AddKeys<KeyType::fortune>,
     {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 2}}},
};

// What a chain may give as an artifact: the chance to roll, the state, and the count handed on
// with it.
struct Equipment {
    ChanceType chance;
    ArtifactState state;
    int count;
};

// Indexed by ChainOfferType as well, so the order must match the enum.
constexpr Equipment equipment[] = {{ChanceType::chain_equip_ad, ArtifactState::rare, 4},
                                   {ChanceType::chain_equip_iap, ArtifactState::epic, 10}};

// Draws from the stream that ChainRewards seeds, so the number and order of calls decide what an
// offer holds.
int DrawBelow(int limit) {
    return RandomManager::GetRandom(RandomType::chain_offers, 0, limit);
}

}  // namespace

void ChainOffersManager::OnCreated() {
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard(std::bind_front(&ChainOffersManager::OnOGInitialized, this)));
}

void ChainOffersManager::OnOGInitialized(const OstrelGlimtInitCallbackResult&) {
    // Synced before it is read, and read before InitChances, which takes its numbers from the
    // stored copy.
    ChainOffersConfig::SyncConfig();
    config = ChainOffersConfig::GetConfig();
    InitChances();
}

void ChainOffersManager::InitChances() const {
    RandomManager::InitChance(ChanceType::chain_equip_ad, config.equipmentChanceAD);
    RandomManager::InitChance(ChanceType::chain_equip_iap, config.equipmentChanceIAP);
}

void ChainOffersManager::OnEnabled() {
    Listen(this, EventName::NewDay, &ChainOffersManager::NewDayEvent);
}

void ChainOffersManager::NewDayEvent() {
    // Only the day's paid openings start again. Videos already watched towards an offer are kept,
    // so the player goes on from there.
    DataOffers::data->chain_ad_offers_opened = 0;
    DataOffers::data->Save();
    MenuChainOffers::Instance->RefreshMenu();
}

int ChainOffersManager::CurrentOffer(ChainOfferType type) {
    return DataOffers::data->chain_offers_opened[type];
}

bool ChainOffersManager::PaidOpeningsLeft() const {
    return DataOffers::data->chain_ad_offers_opened < MaxAdsOpensPerDay();
}

bool ChainOffersManager::IsAdChainCapped() const {
    // With a cap of 2 and both used, the chain is capped at offer 9, which is paid, but not at
    // offer 10, which is free.
    return !IsOfferForFree(CurrentOffer(ChainOfferType::ad)) && !PaidOpeningsLeft();
}

bool ChainOffersManager::AnyChainReady() const {
    return PaidOpeningsLeft() || IsOfferForFree(CurrentOffer(ChainOfferType::iap));
}

RewardBundle ChainOffersManager::ChainRewards(int id, ChainOfferType type) {
    const int chain = int(type);
    // Offer 2 gets 256 * 3 = 768 in the ad chain and 512 * 3 = 1536 in the other. The product is
    // unsigned, so a very high id wraps round instead of overflowing a signed int.
    const int seed = int(unsigned(seedStep * (chain + 1)) * unsigned(id + 1));
    // Seeded afresh on each call and before the first draw; otherwise the result would depend on
    // which offers were drawn earlier.
    RandomManager::InitRandom(RandomType::chain_offers, seed);

    RewardBundle rewards;
    // Offers 3 and 103 ask for the same slot of the chance.
    if (const auto& [chance, state, count] = equipment[chain];
        RandomManager::GetChanceSpecific(chance, id % chanceSlots)) {
        rewards.Artifact(ArtifactsManager::GetRandomArtifact(int(state), count, seed));
    }
    const auto add = [&](const Category& category) {
        category.add(rewards, category.amounts[chain][DrawBelow(entries)], seed);
    };
    for (const Category& category : categories) {
        // A full bundle stops the draws, and a category that is taken uses a second one for its
        // amount. Reordering the table or adding a draw therefore changes the contents of existing
        // offers.
        if (rewards.lines.size() < rewardsPerOffer && DrawBelow(100) < category.percent) add(category);
    }
    while (rewards.lines.size() < rewardsPerOffer) add(categories[0]);
    return rewards;
}

void ChainOffersManager::TrySelectOffer(int id, ChainOfferType type) {
    // The callbacks bring only a bool, so the chain is remembered here for SelectOfferAction.
    chainType = type;
    if (!ChainAvailableToOpen(id, type)) return;
    const DataOffers& saved = *DataOffers::data;
    const bool forVideos = type == ChainOfferType::ad;
    if (forVideos && IsAdChainCapped()) return;
    // The last video may have ended while another offer was opening, which left this one unopened: it is paid for.
    const bool paid =
        forVideos ? saved.chain_ad_offers_watched >= std::max(MaxAdsToUnlock(), 1) : saved.chain_offer_iap_unlocked;
    // The least count of 1 above matters when the config says 0: an offer with no video watched
    // would otherwise pass as paid.
    if (IsOfferForFree(id) || paid) {
        SelectOfferAction(true);
    } else if (forVideos) {
        AdsSystem::Instance->ShowRewardAd(Guard(std::bind_front(&ChainOffersManager::TrySelectOfferAdsSuccess, this)),
                                          AdsRvTypes::chain_offer);
    } else {
        IAPSystem::Instance->TryPurchaseItem(IAPTypes::chainoffer,
                                             Guard(std::bind_front(&ChainOffersManager::SelectOfferAction, this)));
    }
}

void ChainOffersManager::TrySelectOfferAdsSuccess(bool result) {
    if (!result) return;
    // Set again, since a tap on the other chain may have changed it after the video was asked for.
    chainType = ChainOfferType::ad;
    const int watched = ++DataOffers::data->chain_ad_offers_watched;
    // Saved before the screen is touched, so a watched video counts even if the opening does not
    // follow.
    DataOffers::data->Save();
    MenuChainOffers::Instance->RefreshMenu();
    // With 3 needed, the first two videos only update the tile and the third opens it.
    if (watched >= MaxAdsToUnlock()) SelectOfferAction(true);
}

void ChainOffersManager::SelectOfferAction(bool result) const {
    // A failed payment needs no undoing, as the counter moves only when the rewards are granted.
    if (result) MenuChainOffers::Instance->SelectOpen(chainType);
}

RewardBundle ChainOffersManager::PrepareChainRewards(Node* reward_transform, int chain_id, ChainOfferType type) {
    // The preview leaves the saved data alone. Without a node, `chain_id` is ignored and the
    // chain's counter decides.
    if (reward_transform) {
        ChainRewards(chain_id, type).Preview(*reward_transform);
        return {};
    }
    // Drawn before the grant, so the bundle returned for showing is the one that was given. The
    // counter must still stand at this offer here, so ApplyChainRewards comes last.
    const RewardBundle rewards = ChainRewards(CurrentOffer(type), type).Drawn();
    rewards.Grant();
    ApplyChainRewards(type);
    return rewards;
}

void ChainOffersManager::ApplyChainRewards(ChainOfferType type) {
    DataOffers& saved = *DataOffers::data;
    ++saved.chain_offers_opened[type];
    if (type == ChainOfferType::iap) {
        saved.chain_offer_iap_unlocked = false;
    } else if (std::exchange(saved.chain_ad_offers_watched, 0) > 0) {
        // Reached only if videos were watched for this offer. A free one finds the count at 0 and
        // uses up none of the day's paid openings.
        ++saved.chain_ad_offers_opened;
    }
    saved.Save();
}
