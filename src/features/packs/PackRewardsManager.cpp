/*
 * Holds the contents of the packs and carries them through claiming and renewal. A claim runs from
 * `ClaimPack`, or from `ClaimPackAds` once the video was watched, to `PreparePackItem`, whose
 * popup calls `ApplyPackItemReward` to mark the pack, grant it and save. `StartPeriod` makes taken
 * packs ready again when a new day, week or month begins. The states and one seed shared by all
 * the packs live in `DataRewards`.
 */
#include "features/packs/PackRewardsManager.h"

#include "economy/ads/AdsSystem.h"
#include "economy/offers/IAPSystem.h"
#include "economy/shop/ShopManager.h"
#include "features/packs/MenuPackRewards.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataRewards.h"
#include "framework/events/EventsManager.h"
#include "ui/frame/RewardBundle.h"

namespace {

struct Pack {
    double gems;
    int barrels = 0, designs = 0, epicArtifacts = 0;
    int simpleKeys = 0, epicKeys = 0, superKeys = 0;
    int fortuneKeys = 0;
    int skipits = 0;  ///< A paid pack gives these in place of its fortune keys, while the shop has skip tickets.
};

// Indexed by period, then by pack id, so the rows must keep the order of `Type`.
constexpr Pack packs[PackRewardsManager::typeCount][PackRewardsManager::packMaxCount] = {
    {
        {.gems = 100, .barrels = 3, .designs = 20},
        {.gems = 100, .simpleKeys = 1, .epicKeys = 1},
        {.gems = 500, .barrels = 10, .designs = 30},
        {.gems = 500, .epicArtifacts = 5, .fortuneKeys = 3, .skipits = 2},
    },
    {
        {.gems = 200, .barrels = 5, .epicKeys = 1},
        {.gems = 750, .designs = 50, .epicKeys = 1},
        {.gems = 1250, .epicArtifacts = 15, .superKeys = 3},
        {.gems = 1750, .barrels = 25, .fortuneKeys = 5, .skipits = 10},
    },
    {
        {.gems = 300, .designs = 30, .fortuneKeys = 1},
        {.gems = 2500, .barrels = 50, .epicArtifacts = 25},
        {.gems = 3000, .designs = 100, .superKeys = 5},
        {.gems = 5000, .epicArtifacts = 30, .fortuneKeys = 10, .skipits = 30},
    },
};
constexpr int seedStep = 32;

}  // namespace

void PackRewardsManager::OnEnabled() {
    Listen(this, EventName::NewDay, &PackRewardsManager::NewDayEvent);
    Listen(this, EventName::NewWeek, &PackRewardsManager::NewWeekEvent);
    Listen(this, EventName::NewMonth, &PackRewardsManager::NewMonthEvent);
}

// Taken (2) becomes ready (1) and ready stays ready, so an unclaimed pack does not pile up. Locked
// (0) stays locked, which is how an unlock outlasts the period.
void PackRewardsManager::StartPeriod(Type type) {
    for (int& state : DataRewards::data->reward_packs_state[type]) {
        state = int(state > 0 ? PackRewardState::ready : PackRewardState::locked);
    }
    DataRewards::data->Save();
    MenuPackRewards::Instance->RefreshMenu();
}

PackRewardState PackRewardsManager::GetPackItemState(int type, int id) {
    const auto stored = PackRewardState(DataRewards::data->reward_packs_state[type][id]);
    // Any other saved number counts as taken, so an unexpected value can't be claimed.
    return stored == PackRewardState::locked || stored == PackRewardState::ready ? stored : PackRewardState::taken;
}

bool PackRewardsManager::AnyPackReady(int type) {
    for (int id = 0; id < packMaxCount; ++id) {
        if (GetPackItemState(type, id) == PackRewardState::ready) return true;
    }
    return false;
}

bool PackRewardsManager::AnyPackReady() {
    return AnyPackReady(daily) || AnyPackReady(weekly) || AnyPackReady(monthly);
}

RewardBundle PackRewardsManager::PackReward(int type, int id) {
    const Pack& pack = packs[type][id];
    // The saved counter moves only on a claim, so the preview and the popup pass the same seed. A
    // counter of 2 gives seed 64.
    const int seed = DataRewards::data->reward_packs_seed * seedStep;
    RewardBundle reward;
    reward.Gems(pack.gems)
        .Barrels(pack.barrels)
        .RandomDesigns(pack.designs, seed)
        .RandomArtifact(ArtifactState::epic, pack.epicArtifacts, seed)
        .Keys(KeyType::simple, pack.simpleKeys)
        .Keys(KeyType::epic, pack.epicKeys)
        .Keys(KeyType::super, pack.superKeys);
    // Pack 0 keeps its fortune keys whatever the shop has. With skip tickets active, daily pack 3
    // gives 2 of them in place of 3 fortune keys.
    const bool inSkipits = id > 0 && ShopManager::Instance->activeSkipits;
    return inSkipits ? reward.Skipits(pack.skipits) : reward.Keys(KeyType::fortune, pack.fortuneKeys);
}

IAPTypes PackRewardsManager::OfferOf(int type, int id) {
    // Three offers for each period, in order of period and then id. Weekly pack 1 is 3 * 1 + 1 - 1
    // = 3 places after `dailypack1`, and monthly pack 3 is 8 places after it. The offers in
    // `IAPTypes` have to keep that order without gaps.
    return IAPTypes::dailypack1 + ((packMaxCount - 1) * type + id - 1);
}

void PackRewardsManager::PreparePackItem(int type, int id, Node* rewardTransform) {
    if (rewardTransform) return PackReward(type, id).Preview(*rewardTransform);
    // The period and id are bound in front, and the popup supplies the bundle as the last
    // argument.
    PackReward(type, id).Claim(RewardInfo::reward, std::bind_front(ApplyPackItemReward, type, id),
                               Sprite::Named("reward_pack" + std::to_string(type)));
}

void PackRewardsManager::ClaimPack(int type, int id) {
    MenuScreen::PauseInput();
    PreparePackItem(type, id);
}

void PackRewardsManager::ClaimPackAds(int type, int id) {
    MenuScreen::PauseInput();
    AdsSystem::Instance->ShowRewardAd(Guard(std::bind_front(ClaimPackAdsCallback, type, id)), VideoOf(type));
}

void PackRewardsManager::ClaimPackAdsCallback(int type, int id, bool watched) {
    // A video that was not watched to its reward leaves the pack ready, to be tried again.
    if (watched) PreparePackItem(type, id);
}

void PackRewardsManager::PurchaseUnlockPack(int type, int id) {
    MenuScreen::PauseInput();
    IAPSystem::Instance->TryPurchaseItem(OfferOf(type, id), PurchaseUnlockPackCallBack);
}

void PackRewardsManager::PurchaseUnlockPackCallBack(bool bought) {
    // Just redraws; the pack's state is not written here.
    if (bought) MenuPackRewards::Instance->RefreshMenu();
}

void PackRewardsManager::ApplyPackItemReward(int type, int id, const RewardBundle& shown) {
    // Guards against a second call for the same pack, which would grant it twice.
    if (GetPackItemState(type, id) != PackRewardState::ready) return;
    DataRewards::data->reward_packs_state[type][id] = int(PackRewardState::taken);
    // Moves the random picks on for all the packs. From here `PackReward` would build its bundle
    // with another seed, so the bundle that was shown is the one to grant.
    ++DataRewards::data->reward_packs_seed;
    shown.Grant();
    // Saved after the grant, so that the taken mark and the goods are written together.
    DataManager::SaveAllData();
    MenuPackRewards::Instance->RefreshMenu();
}
