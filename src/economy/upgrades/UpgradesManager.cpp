/*
 * Prices and performs bomb upgrades, and splits grants of design points among kinds. An upgrade
 * makes two charges, coins and then design points, which report to the same callback; the second
 * success raises the level, refreshes the screens and saves. The kind and the count of successes
 * are kept in the instance between those calls, so one upgrade has to finish before the next
 * starts. A split changes no balance: it returns the shares and leaves paying them out to the
 * caller.
 */
#include "economy/upgrades/UpgradesManager.h"

#include "economy/upgrades/MenuUpgrades.h"
#include "economy/wallet/CurrencyManager.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/data/SaveComponents.h"
#include "framework/random/RandomManager.h"
#include "framework/utils/NumberCalculator.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/progress/BombUnlocks.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/MenuHelp.h"
#include "ui/home/MenuNavigation.h"

namespace {

std::vector<BombType> UnlockedAmong(std::span<const BombType> kinds) {
    std::vector<BombType> unlocked;
    std::ranges::copy_if(kinds, std::back_inserter(unlocked), UpgradesManager::GetBombUnlockStatus);
    return unlocked;
}

/// The first of them on a tie.
BombType Poorest(const std::vector<BombType>& kinds) {
    // The list must not be empty, since the result of min_element is dereferenced.
    return *std::ranges::min_element(kinds, {}, [](BombType kind) { return DataArmory::data->designs[kind]; });
}

template <class T>
T& DrawFrom(std::vector<T>& items) {
    // Needs a list with at least one item, and relies on GetRandom leaving out its upper bound.
    return items[RandomManager::GetRandom(RandomType::rewards, 0, int(items.size()))];
}

}  // namespace

bool UpgradesManager::GetBombUnlockStatus(BombType type) {
    // Kinds from mainBombKinds on are decided here, before the stage table is indexed.
    if (int(type) >= mainBombKinds) return type == BombType::barrel;
    return DataProgress::data->stage_total_done >= maxBombsStages[size_t(type)];
}

int UpgradesManager::MaxUpgradeLvl() {
    return DataBombs::maxUpgradeLvl;
}

double UpgradesManager::GetUpgradeCoins(int lvl) {
    // Whole-number division makes the price rise in steps: levels 0 to 5 use 1, levels 6 to 12 use
    // 2.
    return 2 * NumberCalculator::CoinsPerHour((lvl + 1) / 7 + 1);
}

double UpgradesManager::GetUpgradeDesigns(int lvl) {
    // The steps are longer than for coins: levels 0 to 8 use 1, levels 9 to 18 use 2.
    return NumberCalculator::DesignsPerHour((lvl + 1) / 10 + 1);
}

bool UpgradesManager::CanAffordUpgrade(BombType type) {
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    const int level = DataBombs::data->bomb_upgrades[type];
    return level < MaxUpgradeLvl() && wallet.GetCurrency(GameCurrencyType::coins) >= GetUpgradeCoins(level) &&
           wallet.GetDesign(type) >= GetUpgradeDesigns(level);
}

void UpgradesManager::UpgradeBomb(BombType type) {
    // Both balances are checked before either charge, so that coins are not taken when the design
    // points fall short.
    if (!GetBombUnlockStatus(type) || !CanAffordUpgrade(type)) return;

    UpgradesManager& self = *Instance;
    self.bombID = type;
    self.lvlUpSuccessCount = 0;
    const int level = DataBombs::data->bomb_upgrades[type];
    const auto answer = [](bool result) { Instance->OnPurchaseLvlUpSuccess(result); };
    CurrencyManager& wallet = *CurrencyManager::Instance;
    // Saving is turned off here, because FinishLvlUP saves coins, points, level and tasks once
    // both charges are through.
    wallet.TryDeductCurrency(GameCurrencyType::coins, GetUpgradeCoins(level), answer, true, false,
                             SpendCurrencyType::empty);
    wallet.TryDeductDesign(type, GetUpgradeDesigns(level), answer);
}

void UpgradesManager::OnPurchaseLvlUpSuccess(bool result) {
    // The level rises once both the coins and the design points are paid.
    if (!result || ++lvlUpSuccessCount < 2) return;
    int& level = DataBombs::data->bomb_upgrades[bombID];
    ++level;
    // The task counts levels as the screen shows them: the first upgrade raises the stored level
    // from 0 to 1 and reports 2.
    TaskCenterManager::SetMaxTaskValue(TasksAchievements::reach_lvl_per_explosive, level + 1);
    FinishLvlUP();
}

void UpgradesManager::FinishLvlUP() {
    MenuUpgrades::Instance->RefreshMenu();
    if (HomeFeatures::FinishHint(UnlockType::nav_upgrades)) MenuHelp::Instance->HideHelp();
    DataCurrency::data->Save();
    DataArmory::data->Save();
    DataBombs::data->Save();
    DataTasks::data->Save();
    MenuNavigation::Instance->RefreshHighlights();
}

std::vector<DesignReward> UpgradesManager::GetRandomDesignType(double designCount, int forceSeed) {
    std::vector<BombType> levelKinds;
    // A kind may be listed more than once; the list serves to test for membership and to find a
    // minimum, so repeats do no harm.
    for (const auto& stack : BombManager::Instance->GameBombs()) levelKinds.push_back(stack.bombType);
    return SplitDesigns(designCount, forceSeed, levelKinds);
}

std::vector<DesignReward> UpgradesManager::SplitDesigns(double designCount, int forceSeed,
                                                        std::span<const BombType> levelKinds) {
    // The same seed repeats the same draws from this stream, while a negative one lets the stream
    // run on.
    if (forceSeed >= 0) RandomManager::InitRandom(RandomType::rewards, forceSeed);

    std::vector<BombType> candidates = UnlockedAmong(enumValues<BombType>);
    const std::vector<BombType> inLevel = UnlockedAmong(levelKinds);
    BombType first = Poorest(candidates);
    // The poorest unlocked kind keeps its place if the level has it, or if the level has no
    // unlocked kind at all. Otherwise the poorest of the level's own kinds replaces it.
    if (!inLevel.empty() && std::ranges::count(inLevel, first) == 0) first = Poorest(inLevel);

    const size_t wanted = designCount < 11 ? 1 : designCount < 21 ? 2 : 3;
    std::vector<DesignReward> shares;
    // Erasing each chosen kind prevents repeats, and the loop ends early when fewer kinds are
    // unlocked than wanted. A grant of 15 wants two kinds, one of 21 wants three.
    while (shares.size() < wanted && !candidates.empty()) {
        const BombType kind = shares.empty() ? first : DrawFrom(candidates);
        shares.push_back({0, kind});
        std::erase(candidates, kind);
    }

    // Hands out one point per pass to a random share. The body runs before the test, so a fraction
    // counts as a whole point: 2.5 gives 3.
    do {
        ++DrawFrom(shares).count;
    } while (--designCount > 0);
    // With two or three shares, any of them may have drawn no point, even the first one chosen.
    std::erase_if(shares, [](const DesignReward& share) { return share.count == 0; });
    return shares;
}
