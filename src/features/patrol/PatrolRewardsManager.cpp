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

double PatrolRewardsManager::rewardTime() {
    return std::floor(Elapsed() / 60 / 10);
}

bool PatrolRewardsManager::QuickPatrolRewardReady() {
    return DataRewards::data->patrol_quick_remaining > 0 || DataRewards::data->patrol_quick_ad_remaining > 0;
}

double PatrolRewardsManager::ExpPerHour() {
    const double progress =
        NumberCalculator::InverseLerp(0, patrolStageMaxCap / 2, DataProgress::data->stage_total_done);
    return std::floor(NumberCalculator::UserExpPerLvl() / 24 * NumberCalculator::Lerp(1, 3, progress));
}

RewardBundle PatrolRewardsManager::PatrolRewards(PatrolRewardType type) {
    const DataProgress& progress = *DataProgress::data;
    const bool quick = type == PatrolRewardType::quick_patrol;
    const double periods = quick ? quickPatrol : rewardTime();
    const int step = progress.stage_total_done / stagesPerStep + 1;
    const int seed = (progress.stage_total_done + progress.level_total_done) * 100 + (quick ? 712 : 1224);
    return RewardBundle()
        .Coins(std::nearbyint(periods * NumberCalculator::CoinsPerHour(-1) / periodsPerHour))
        .Exp(std::nearbyint(periods * ExpPerHour() / periodsPerHour))
        // Divided last, so that whole amounts stay whole: nine periods at five thirds of a design each are fifteen.
        .RandomDesigns(std::trunc(periods * designsPerHour * step / periodsPerHour), seed)
        .RandomArtifact(ArtifactState::common, int(periods * equipmentPerDay * step / periodsPerDay), seed);
}

void PatrolRewardsManager::Pay(const RewardBundle& rewards) {
    const RewardBundle drawn = rewards.Drawn();
    drawn.Grant();
    if (MenuPatrolRewards::Instance->IsTimeSynced())
        TournamentManager::AddScore(int(drawn.AmountOf(GameCurrencyType::exp)));
    DataTournaments::data->Save();
    DataRewards::data->Save();
    DataTasks::data->Save();
    drawn.Show(RewardInfo::reward, [] { MenuPatrolRewards::Instance->RefreshMenu(); });
}

void PatrolRewardsManager::ClaimPatrol() {
    TaskCenterManager::CountOnce(TasksWeeklies::claim_patrol, TasksAchievements::claim_patrol);
    Pay(PatrolRewards(PatrolRewardType::patrol));
    RefreshPatrolStartDate();
}

void PatrolRewardsManager::PayQuickPatrol(int& remaining) {
    --remaining;
    TaskCenterManager::CountOnce(TasksDailies::quick_patrol_earnings, TasksAchievements::quick_patrol_earnings);
    Pay(PatrolRewards(PatrolRewardType::quick_patrol));
    MenuPatrolQuickEarnings::Instance->RefreshMenu();
    if (!QuickPatrolRewardReady()) MenuPatrolQuickEarnings::Instance->HideMenu();
}

void PatrolRewardsManager::TryQuickPatrol() {
    if (DataRewards::data->patrol_quick_remaining <= 0) return;
    MenuScreen::PauseInput();
    const auto result = [](bool paid) {
        if (paid) PayQuickPatrol(DataRewards::data->patrol_quick_remaining);
    };
    CurrencyManager::Instance->TryDeductCurrency(GameCurrencyType::gems, QuickPatrolPrice, result, true, true,
                                                 SpendCurrencyType::quick_patrol);
}

void PatrolRewardsManager::TryQuickPatrolAds() {
    if (DataRewards::data->patrol_quick_ad_remaining <= 0) return;
    MenuScreen::PauseInput();
    const auto result = [](bool watched) {
        if (watched) PayQuickPatrol(DataRewards::data->patrol_quick_ad_remaining);
    };
    AdsSystem::Instance->ShowRewardAd(Guard(result), AdsRvTypes::quick_patrol);
}
