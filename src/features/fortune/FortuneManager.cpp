/*
 * Decides what a spin of the daily wheel costs, where it stops and what it gives, with the state
 * kept in `DataFortune::data`. `TrySpin` takes a key after the first spin, `TrySpinAds` a watched
 * video, and both end in `StartSpin`, which picks the slice and tells `MenuFortune` to turn the
 * wheel. The wheel calls back twice: `PrepareSliceRewards` grants and saves as the turn begins,
 * and `ShowSliceReward` opens the popup once it stops. `fortuneTargetID` and `slicePrize` carry
 * the spin between those calls, so the order must hold.
 */
#include "features/fortune/FortuneManager.h"

#include "economy/ads/AdsSystem.h"
#include "economy/artifacts/ArtifactsManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "features/fortune/MenuFortune.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/analytics/AnalyticManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/events/EventsManager.h"
#include "framework/random/RandomManager.h"
#include "framework/utils/NumberCalculator.h"

namespace {

// Slice 0 is also singled out by number in the wheel's `PrepareSlice` and `DrawSlices`, so moving
// the best prize means changing those too.
constexpr int sliceCount = DataFortune::sliceCount, bestSlice = 0;
constexpr int videoSpinsPerDay = 5, bestArtifactCount = 3, offsetRange = 512, earliestBestSpin = 3;

// `SliceRewards` needs a case for each kind; one without a case would give an empty bundle.
enum class Prize { coinHours, gems, barrels, designs, simpleKeys, epicKeys, superKeys };

/// The day's offset turns this table under the slices.
constexpr std::pair<Prize, int> prizes[] = {
    {Prize::coinHours, 3},  {Prize::designs, 10},   {Prize::barrels, 3},  {Prize::designs, 15},  {Prize::gems, 25},
    {Prize::epicKeys, 1},   {Prize::barrels, 5},    {Prize::designs, 10}, {Prize::coinHours, 7}, {Prize::superKeys, 1},
    {Prize::designs, 20},   {Prize::simpleKeys, 1}, {Prize::gems, 30},    {Prize::coinHours, 5}, {Prize::barrels, 5},
    {Prize::epicKeys, 1},   {Prize::coinHours, 5},  {Prize::barrels, 3},  {Prize::gems, 30},     {Prize::designs, 10},
    {Prize::simpleKeys, 1}, {Prize::barrels, 2},    {Prize::epicKeys, 1}, {Prize::designs, 30},
};

// Expects at least one open slice, which `StartSpin` checks first. On a full wheel the loop below
// would never end.
int ChooseSlice() {
    const SavedArray<bool>& won = DataFortune::data->rewards_state;
    // A damaged save may have left only the best slice open.
    const bool othersOpen = std::count(won.begin() + 1, won.begin() + sliceCount, false) > 0;
    // `spin_best` is compared with the spins already made: at 4, the fifth spin wins slice 0.
    // Until then slice 0 is passed over while another slice is open.
    if (!won[bestSlice] && (FortuneManager::SpinTried() == DataFortune::data->spin_best || !othersOpen))
        return bestSlice;
    // Draws again until it hits an open slice, so the open ones share the chance equally. Slice 0
    // is outside the range and can only come from the test above.
    for (;;) {
        const int slice = RandomManager::GetRandom(RandomType::gameRandom, 1, sliceCount);
        if (!won[slice]) return slice;
    }
}

}  // namespace

void FortuneManager::OnEnabled() {
    Listen(this, EventName::NewDay, &FortuneManager::NewDayEvent);
}

// Clearing `rewards_state` also makes the first spin free again, since `SpinTried` counts that
// array. `spin_keys` is left alone, so unused keys carry over to the new day.
void FortuneManager::NewDayEvent() {
    DataFortune& saved = *DataFortune::data;
    if (DataTime::data->days_active >= 2) {
        saved.rewards_state.Fill(false);
        saved.spin_ads_free_left = videoSpinsPerDay;
        // Seeded before the draws that use this stream. The seed moves on with the spins made, and
        // the order of the draws matters: swapping them gives another wheel for the same
        // `spin_total`.
        RandomManager::InitRandom(RandomType::rewards, saved.spin_total);
        saved.rewards_offset = RandomManager::GetRandom(RandomType::rewards, 0, offsetRange);
        saved.best_artifact = ArtifactsManager::GetRandomArtifact(int(ArtifactState::epic), bestArtifactCount, -1);
        saved.spin_best = RandomManager::GetRandom(RandomType::rewards, earliestBestSpin, sliceCount);
    }
    saved.Save();
    MenuFortune::Instance->RefreshMenu();
}

// There is no separate counter: a spin marks its slice as won when the wheel starts turning, so
// the number of won slices is the number of spins.
int FortuneManager::SpinTried() {
    const SavedArray<bool>& won = DataFortune::data->rewards_state;
    return int(std::count(won.begin(), won.begin() + sliceCount, true));
}

bool FortuneManager::WheelEmpty() {
    return SpinTried() >= sliceCount;
}

// A full wheel comes first, because keys or videos may be left over when there is nothing more to
// win.
bool FortuneManager::AnySpinReady() {
    return !WheelEmpty() &&
           (SpinTried() == 0 || DataFortune::data->spin_keys > 0 || DataFortune::data->spin_ads_free_left > 0);
}

bool FortuneManager::GetSliceState(int id) {
    return DataFortune::data->rewards_state[id];
}

// Built anew from the saved state at each call, for the card as well as for the grant. The two
// agree as long as the offset, the best artifact and the stage stay the same.
RewardBundle FortuneManager::SliceRewards(int id) {
    RewardBundle rewards;
    if (id == bestSlice) return rewards.Artifact(DataFortune::data->best_artifact);
    const int stage = DataProgress::data->stage_total_done_of_day;
    // Wraps round the 24 entries: with an offset of 20, slice 7 takes entry 27 % 24 = 3, which is
    // 15 designs. The table is longer than the wheel, so no entry shows twice in a day.
    const auto [prize, amount] = prizes[(id + DataFortune::data->rewards_offset) % std::size(prizes)];
    switch (prize) {
    case Prize::coinHours:
        return rewards.Coins(NumberCalculator::FloorTo(amount * NumberCalculator::CoinsPerHour(stage), 10));
    case Prize::gems: return rewards.Gems(amount);
    case Prize::barrels: return rewards.Barrels(amount);
    case Prize::designs: return rewards.RandomDesigns(amount, stage);
    case Prize::simpleKeys: return rewards.Keys(KeyType::simple, amount);
    case Prize::epicKeys: return rewards.Keys(KeyType::epic, amount);
    case Prize::superKeys: return rewards.Keys(KeyType::super, amount);
    }
    return rewards;
}

// Only the first spin of the day skips the key. The key is taken in memory here, and is saved with
// the won slice in `ApplySliceRewards`, once the wheel has started.
void FortuneManager::TrySpin() {
    MenuScreen::PauseInput();
    if (SpinTried() > 0) {
        if (DataFortune::data->spin_keys <= 0) return MenuScreen::Sound(SndInterface::click_locked);
        AnalyticManager::Instance->AddEconomySpends(EconomyItemName::keys_fortune, 1);
        --DataFortune::data->spin_keys;
    }
    StartSpin();
}

// The pointer chooses between two jobs: with a node it only draws the card, and with null it pays
// out.
void FortuneManager::PrepareSliceRewards(int id, Node* rewardTransform) {
    if (rewardTransform) return SliceRewards(id).Preview(*rewardTransform);
    if (GetSliceState(id)) return;
    // One bundle is kept for both the grant and the popup, so that what the player sees at the
    // stop is what was given at the start.
    slicePrize = SliceRewards(id).Drawn();
    slicePrize.Grant();
    ApplySliceRewards(id);
}

void FortuneManager::ApplySliceRewards(int id) {
    if (GetSliceState(id)) return;
    DataFortune::data->rewards_state[id] = true;
    DataTasks::data->Save();
    DataFortune::data->Save();
}

void FortuneManager::ShowSliceReward() {
    slicePrize.Show(RewardInfo::reward, ShowSliceRewardDone);
}

void FortuneManager::ShowSliceRewardDone() {
    MenuFortune::Instance->RefreshMenu();
}

void FortuneManager::TrySpinAds() {
    if (DataFortune::data->spin_ads_free_left <= 0) return;
    MenuScreen::PauseInput();
    AdsSystem::Instance->ShowRewardAd(Guard(std::bind_front(&FortuneManager::TrySpinAdsResult, this)),
                                      AdsRvTypes::fortune_spin);
}

// The video is counted only once it was watched. Giving up costs nothing, but the menu needs a
// refresh because `SelectSpinAds` hid its buttons.
void FortuneManager::TrySpinAdsResult(bool watched) {
    if (!watched) return MenuFortune::Instance->RefreshMenu();
    --DataFortune::data->spin_ads_free_left;
    StartSpin();
}

// The slice must be chosen before `BeginFortuneSpin`, as the wheel reads `fortuneTargetID` and
// grants its prize within that call.
void FortuneManager::StartSpin() {
    if (WheelEmpty()) return;
    TaskCenterManager::CountOnce(TasksDailies::spin_fortune_wheel, TasksWeeklies::spin_fortune_wheel,
                                 TasksAchievements::spin_fortune_wheel);
    fortuneTargetID = ChooseSlice();
    ++DataFortune::data->spin_total;
    MenuFortune::Instance->BeginFortuneSpin();
}

void FortuneManager::BuyFortuneKeys() {
    MenuScreen::PauseInput();
    CurrencyManager::Instance->TryDeductCurrency(GameCurrencyType::gems, FortuneKeyPrice, BuyFortuneKeysCallBack, true,
                                                 true, SpendCurrencyType::fortune_keys);
}

void FortuneManager::BuyFortuneKeysCallBack(bool paid) {
    if (!paid) return;
    const RewardBundle keys = RewardBundle().Keys(KeyType::fortune, fortuneKeyCount);
    // Granted before the refresh, so that the menu redraws with the new keys.
    keys.Grant();
    MenuFortune::Instance->RefreshMenu();
    keys.Show(RewardInfo::reward);
}
