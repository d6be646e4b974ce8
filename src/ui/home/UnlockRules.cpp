/*
 * Decides which locked feature is due, from a table of conditions on finished levels, on another
 * feature having been used and on an optional extra check. NextUnlock returns the first match, so
 * the order of the table is also the order of the popups.
 */
#include "ui/home/UnlockRules.h"

#include "economy/artifacts/ArtifactsManager.h"
#include "engine/core/Enum.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/DataAds.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataUser.h"
#include "framework/time/TimeManager.h"
#include "ui/home/HomeFeatures.h"

namespace {

using enum UnlockType;

struct Rule {
    UnlockType type;
    int levels;                            ///< Finished in all.
    std::optional<UnlockType> after = {};  ///< The player has used this one.
    bool (*also)() = nullptr;
};

constexpr float firstPatrolSeconds = 600;

// After three levels with all still locked, level_chests and nav_talents can both be due, and
// level_chests wins by its place.
constexpr Rule rules[] = {
    {level_chests, 3},
    {daily_rewards, 7, nav_artifacts},
    {patrol_rewards,
     9,
     {},
     [] { return TimeManager::Instance->VerifyTimer(TimerType::patrol_day, false) >= firstPatrolSeconds; }},
    {nav_shop, 6, nav_artifacts},
    {nav_upgrades, 3, level_chests},
    {task_center, 10, {}, [] { return TaskCenterManager::AnyTasksReady(); }},
    {pack_rewards, 11, patrol_rewards},
    {progress_rewards, 9, {}, [] { return DataUser::data->user_level >= 4; }},
    {nav_talents, 2},
    {ads_rewards, 3, fortune_wheel, [] { return DataAds::data->total_ads_daily >= 2; }},
    {fortune_wheel, 4, nav_upgrades},
    {special_offers, 8, nav_shop},
    {chain_offers, 12, progress_rewards},
    {bonus_levels, 3, fortune_wheel},
    {nav_artifacts, 4, fortune_wheel, [] { return ArtifactsManager::AnyArtifactAvailable(); }},
    {tournaments, 5},
};
// A new UnlockType does not compile until the table grows with it.
static_assert(std::size(rules) == enumCount<UnlockType>);

// The extra check comes last, so it is asked only when the rest holds. The feature named in after
// must be at least seen: unlocked with its hint still pending is not enough.
bool Holds(const Rule& rule) {
    return HomeFeatures::IsOn(rule.type) && DataProgress::data->level_total_done >= rule.levels &&
           (!rule.after || HomeFeatures::Status(*rule.after) >= HomeFeatures::seen) && (!rule.also || rule.also());
}

}  // namespace

std::optional<UnlockType> NextUnlock() {
    for (const Rule& rule : rules) {
        if (HomeFeatures::Status(rule.type) == HomeFeatures::locked && Holds(rule)) return rule.type;
    }
    return std::nullopt;
}
