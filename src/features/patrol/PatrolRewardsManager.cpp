/*
 * Turns the seconds on the patrol timer into whole periods, and the periods into a bundle of
 * coins, experience, designs and an artifact. Preview and claim go through the same calculation; a
 * claim then pays, shows the result and saves. Quick patrols come in through a gem payment or an
 * ad, whose callbacks lower the day's count before they claim a fixed number of periods. The
 * static methods share the player's saved data and one timer, and the new day event refills the
 * counts.
 */
#include "features/patrol/PatrolRewardsManager.h"

#include "economy/ads/AdsSystem.h"
#include "economy/wallet/CurrencyManager.h"
#include "features/patrol/MenuPatrolQuickEarnings.h"
#include "features/patrol/MenuPatrolRewards.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/events/EventsManager.h"
#include "framework/time/TimeManager.h"
#include "framework/utils/NumberCalculator.h"
#include "tournaments/TournamentManager.h"

namespace {

constexpr double periodsPerHour = 6, periodsPerDay = 144;
constexpr double designsPerHour = 2, equipmentPerDay = 5;  ///< Before the first step.
constexpr int stagesPerStep = 100;                         ///< Each step adds as much again.
constexpr int patrolStageMaxCap = 50'000;                  ///< Experience stops growing at half of this.

}  // namespace

void PatrolRewardsManager::OnEnabled() {
    Listen(this, EventName::NewDay, &PatrolRewardsManager::NewDayEvent);
}

// The counts are set, not added to, so quick patrols left over from yesterday are lost. The patrol
// timer is left running, since its time belongs to the unclaimed patrol; it is started afresh only
// when its reading is below 0.
void PatrolRewardsManager::NewDayEvent() {
    if (Elapsed() < 0) RefreshPatrolStartDate();
    DataRewards::data->patrol_quick_remaining = patrolQuickCount;
    DataRewards::data->patrol_quick_ad_remaining = patrolQuickAdCount;
    MenuPatrolRewards::Instance->RefreshMenu();
    MenuPatrolQuickEarnings::Instance->RefreshMenu();
    DataRewards::data->Save();
}

void PatrolRewardsManager::RefreshPatrolStartDate() {
    TimeManager::Instance->StopTimer(TimerType::patrol_day);
    TimeManager::Instance->SetTimer(TimerType::patrol_day, daySeconds);
}

float PatrolRewardsManager::Elapsed() {
    return TimeManager::Instance->VerifyTimer(TimerType::patrol_day, false);
}

// Rounds down, so 1,499 seconds are two periods. Any reading below 0 gives a negative result,
// which keeps AnyPatrolRewardReady false.
double PatrolRewardsManager::rewardTime() {
    return std::floor(Elapsed() / 60 / 10);
}

bool PatrolRewardsManager::QuickPatrolRewardReady() {
    return DataRewards::data->patrol_quick_remaining > 0 || DataRewards::data->patrol_quick_ad_remaining > 0;
}

// The factor rises from 1 to 3 with the stages done: at 12,500 of 25,000 stages the progress is
// 0.5 and the factor 2, so an hour pays two 24ths of UserExpPerLvl, rounded down.
double PatrolRewardsManager::ExpPerHour() {
    const double progress =
        NumberCalculator::InverseLerp(0, patrolStageMaxCap / 2, DataProgress::data->stage_total_done);
    return std::floor(NumberCalculator::UserExpPerLvl() / 24 * NumberCalculator::Lerp(1, 3, progress));
}

// Depends only on progress and type, so a preview and the claim after it get the same seed as long
// as no stage or level is finished in between. The two offsets lie 512 apart, which is no multiple
// of 100, so the two types do not share a seed at any pair of totals.
int PatrolRewardsManager::SyncSeed(PatrolRewardType type) {
    const DataProgress& progress = *DataProgress::data;
    return (progress.stage_total_done + progress.level_total_done) * 100 +
           (type == PatrolRewardType::quick_patrol ? 712 : 1224);
}

RewardBundle PatrolRewardsManager::PatrolRewards(PatrolRewardType type) {
    const double periods = type == PatrolRewardType::quick_patrol ? quickPatrol : rewardTime();
    // Integer division makes the steps: 99 stages give step 1, 100 give step 2 and 250 give step
    // 3. At step 1 a quick patrol's 36 periods pay 36 * 2 / 6 = 12 designs, and 36 * 5 / 144 =
    // 1.25 is cut to one artifact.
    const int step = DataProgress::data->stage_total_done / stagesPerStep + 1, seed = SyncSeed(type);
    return RewardBundle()
        .Coins(std::nearbyint(periods * NumberCalculator::CoinsPerHour(-1) / periodsPerHour))
        .Exp(std::nearbyint(periods * ExpPerHour() / periodsPerHour))
        // Divided last, so that whole amounts stay whole: nine periods at five thirds of a design each are fifteen.
        .RandomDesigns(std::trunc(periods * designsPerHour * step / periodsPerHour), seed)
        .RandomArtifact(ArtifactState::common, int(periods * equipmentPerDay * step / periodsPerDay), seed);
}

// A preview returns before anything is changed. A claim draws its bundle once and uses that same
// bundle to grant, score and show, so the popup can't differ from what was paid.
void PatrolRewardsManager::PreparePatrolRewards(PatrolRewardType type, Node* rewardTransform) {
    const RewardBundle rewards = PatrolRewards(type);
    if (rewardTransform) return rewards.Preview(*rewardTransform);
    const RewardBundle drawn = rewards.Drawn();
    drawn.Grant();
    if (MenuPatrolRewards::Instance->IsTimeSynced())
        TournamentManager::AddScore(int(drawn.AmountOf(GameCurrencyType::exp)));
    drawn.Show(RewardInfo::reward, ApplyPatrolRewards);
    if (type == PatrolRewardType::quick_patrol) {
        MenuPatrolQuickEarnings::Instance->RefreshMenu();
        if (!QuickPatrolRewardReady()) MenuPatrolQuickEarnings::Instance->HideMenu();
        TaskCenterManager::CountOnce(TasksDailies::quick_patrol_earnings, TasksAchievements::quick_patrol_earnings);
    } else {
        // The periods have to be read before this restart, or the claim would pay for an empty
        // timer. Seconds beyond the last whole period are dropped with it. A quick patrol takes
        // the other branch and leaves the patrol's time alone.
        RefreshPatrolStartDate();
        TaskCenterManager::CountOnce(TasksWeeklies::claim_patrol, TasksAchievements::claim_patrol);
    }
    DataTournaments::data->Save();
    DataRewards::data->Save();
    DataTasks::data->Save();
}

void PatrolRewardsManager::ApplyPatrolRewards() {
    MenuPatrolRewards::Instance->RefreshMenu();
}

void PatrolRewardsManager::TryQuickPatrol() {
    MenuScreen::PauseInput();
    CurrencyManager::Instance->TryDeductCurrency(GameCurrencyType::gems, QuickPatrolPrice, QuickPatrolResult, true,
                                                 true, SpendCurrencyType::quick_patrol);
}

void PatrolRewardsManager::QuickPatrolResult(bool paid) {
    if (!paid) return;
    // Lowered before the claim, because PreparePatrolRewards reads the counts to decide whether
    // the quick menu closes, and its save then covers both the count and the reward.
    --DataRewards::data->patrol_quick_remaining;
    PreparePatrolRewards(PatrolRewardType::quick_patrol);
}

void PatrolRewardsManager::TryQuickPatrolAds() {
    // The day's ad count is tested before input is paused, so a call with none left has no effect
    // at all.
    if (DataRewards::data->patrol_quick_ad_remaining <= 0) return;
    MenuScreen::PauseInput();
    AdsSystem::Instance->ShowRewardAd(Guard(QuickPatrolAdsResult), AdsRvTypes::quick_patrol);
}

void PatrolRewardsManager::QuickPatrolAdsResult(bool watched) {
    if (!watched) return;
    --DataRewards::data->patrol_quick_ad_remaining;
    PreparePatrolRewards(PatrolRewardType::quick_patrol);
}
