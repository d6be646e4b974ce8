/*
 * Sums up what the player earns and spends, and reports it together with level starts and
 * finishes. The Add methods only raise totals in `DataStat`; `SyncAllEconomy` turns these into one
 * transaction per item and direction, sends them and clears the totals. That happens when the
 * placement changes, or when an item's income starts to be paid in another way. Level events skip
 * the totals and go out at once, provided `ReportsLevels` allows it.
 */
#include "framework/analytics/AnalyticManager.h"

#include "economy/wallet/CurrencyManager.h"
#include "framework/analytics/EconomyItemData.h"
#include "framework/data/DataFortune.h"
#include "framework/data/DataProgress.h"
#include "framework/data/DataShop.h"
#include "framework/data/DataStat.h"
#include "framework/data/SessionData.h"
#include "framework/events/EventsManager.h"
#include "framework/load/LoadManager.h"
#include "framework/utils/NumberCalculator.h"
#include "publisher/facade/OstrelGlimt.h"
#include "ui/creative/CreativeTopMenu.h"

namespace Quillmere::AnalyticSystem {

ItemTransactionParameters AnalyticManager::Transaction(EconomyItemName item, double amount, TransactionType type) {
    // Fractions are cut off, so 12.9 coins are reported as 12.
    ItemTransactionParameters parameters(AnalyticManager::TransactionInfo(item), std::trunc(amount), type);
    parameters.level = fmt::format("Level {}", DataProgress::data->level_total_done);
    // A default that `SyncAllEconomy` replaces for incomes.
    parameters.unitCost = 1;
    parameters.balance = float(AnalyticManager::GetBalance(item));
    parameters.placement = EnumName(AnalyticManager::ActivePlacement());
    return parameters;
}

void AnalyticManager::OnCreated() {
    // Takes up the placement saved by the last `SetActivePlacement`, so totals still pending are
    // reported under it.
    activePlacement = DataStat::data->latestPlacement;
    OstrelGlimt::SubscribeOnInitFinishedEvent(Guard([this](const auto&) { OGInitialized = true; }));
}

void AnalyticManager::OnEnabled() {
    Listen(this, EventName::NewDay, &AnalyticManager::OnNewDay);
}

void AnalyticManager::OnStarted() {
    const auto store = Guard([this](std::shared_ptr<const EconomyItemData> record, int id, bool loaded) {
        if (!loaded) Log::Error("Economy are not loaded: {}", id);
        // Stored even after a failed load; `TransactionInfo` copes with a null record.
        dataEconomies[id] = std::move(record);
    });
    for (int i = 0; i < enumCount<EconomyItemName>; ++i) {
        // The path is the prefix and the item's number, so gems load from "EconomyCurrency2".
        LoadManager::Instance->LoadEconomyData<EconomyItemData>(fmt::format("{}{}", EconomyItemData::PathEconomy, i), i,
                                                                store);
    }
}

void AnalyticManager::OnNewDay() {
    // Only the daily count starts over; `lvl_start` keeps running.
    DataStat::data->lvl_start_daily = 0;
}

// While this is false, `LevelStart` and `LevelFinished` skip their counters as well as the
// reports.
bool AnalyticManager::ReportsLevels() const {
    return OGInitialized && !CreativeTopMenu::IsCreativeActive;
}

void AnalyticManager::LevelStart() {
    if (!ReportsLevels()) return;
    ++DataStat::data->lvl_start;
    ++DataStat::data->lvl_start_daily;
    // Padded to five digits: level 42 is sent as "00042".
    OstrelGlimt::OnGameStarted(fmt::format("{:05}", DataProgress::data->level_total_done));
}

void AnalyticManager::LevelFinished(bool completed) {
    if (!ReportsLevels()) return;
    const SessionData& session = *SessionData::data;
    ++DataStat::data->lvl_finish;
    // Every reported finish counts in `lvl_finish`, but a success counts only in the `Gen` mode.
    if (completed && session.ActiveGameMode == GameMode::Gen) ++DataStat::data->lvl_success;
    const float share = float(NumberCalculator::InverseLerp(0, session.TotalHealth, session.DamageReceived));
    // Sent as a percentage: 150 damage out of a total health of 200 gives 75.
    OstrelGlimt::OnGameFinished(completed, 100 * share);
}

void AnalyticManager::AddEconomyIncomes(EconomyItemName key, double value, EconomyUsed keyUsed, double valueUsed) {
    DataStat& stat = *DataStat::data;
    // An item has one total and one payment kind. If gems bought coins and a video now pays for
    // more, the gem purchase must be sent before the kind is overwritten, or both would be
    // reported as paid by video. `contains` comes first because `[]` would insert an entry.
    if (stat.economyInUsedType.contains(key) && stat.economyInUsedType[key] != keyUsed) SyncAllEconomy();
    stat.economyInUsedType[key] = keyUsed;
    stat.economyIn[key] += value;
    stat.economyInUsedValue[key] += valueUsed;
}

void AnalyticManager::AddEconomySpends(EconomyItemName key, double value) {
    DataStat::data->economyOut[key] += value;
}

void AnalyticManager::SetActivePlacement(PlacementType type) {
    // Must run before the placement changes, because `Transaction` stamps each report with the
    // active one.
    SyncAllEconomy();
    DataStat::data->latestPlacement = Instance->activePlacement = type;
    DataStat::data->Save();
}

void AnalyticManager::SyncAllEconomy() {
    DataStat& stat = *DataStat::data;
    for (EconomyItemName item : enumValues<EconomyItemName>) {
        if (stat.economyIn.contains(item) && stat.economyInUsedType.contains(item) &&
            stat.economyInUsedValue.contains(item)) {
            ItemTransactionParameters income = Transaction(item, stat.economyIn[item], TransactionType::In);
            // The price of one unit in the currency used: 500 coins for 20 gems cost 0.04 each.
            income.unitCost = float(stat.economyInUsedValue[item]) / float(stat.economyIn[item]);
            income.currencyUsed = EnumName(stat.economyInUsedType[item]);
            OstrelGlimt::OnItemTransaction(income);
        }
        if (stat.economyOut.contains(item)) {
            OstrelGlimt::OnItemTransaction(Transaction(item, stat.economyOut[item], TransactionType::Out));
        }
    }
    // Cleared and saved after sending, so that the next sync does not report the same amounts
    // again.
    stat.economyIn.clear();
    stat.economyInUsedType.clear();
    stat.economyInUsedValue.clear();
    stat.economyOut.clear();
    stat.Save();
}

ItemTransactionInfo AnalyticManager::TransactionInfo(EconomyItemName item) {
    const auto& record = Instance->dataEconomies.at(size_t(item));
    return record ? record->GetTransactionInfo() : ItemTransactionInfo(item, ItemType::unknown);
}

double AnalyticManager::GetBalance(EconomyItemName item) {
    switch (item) {
    case EconomyItemName::keys_simple: return DataShop::data->keys_simple_case;
    case EconomyItemName::keys_epic: return DataShop::data->keys_epic_case;
    case EconomyItemName::keys_super: return DataShop::data->keys_super_case;
    case EconomyItemName::keys_fortune: return DataFortune::data->spin_keys;
    case EconomyItemName::gear:
    // No balance is looked up for these two; their reports carry 0.
    case EconomyItemName::designs: return 0;
    // The cast holds only for items that share their number with `GameCurrencyType`. An item added
    // after those needs its own case above.
    default: return CurrencyManager::Instance->GetCurrency(GameCurrencyType(item));
    }
}

}  // namespace Quillmere::AnalyticSystem
