#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/analytics/EconomyItemName.h"
#include "framework/analytics/EconomyUsed.h"
#include "framework/analytics/PlacementType.h"

#include <memory>

enum class TransactionType;
struct ItemTransactionInfo;
struct ItemTransactionParameters;

namespace Quillmere::AnalyticSystem {

struct EconomyItemData;

/// The game's one way into the publisher's analytics. Incomes and spends are summed per item in `DataStat`, and
/// reported when the player leaves the screen on which they happened.
class AnalyticManager : public Component, public SingleInstance<AnalyticManager> {
public:
    static PlacementType ActivePlacement() { return Instance->activePlacement; }
    /// Reports what is pending under the old placement first.
    static void SetActivePlacement(PlacementType type);
    /// Of the unknown kind until the item's description has arrived.
    static ItemTransactionInfo TransactionInfo(EconomyItemName item);
    /// A report with the level, the balance and the placement filled in.
    static ItemTransactionParameters Transaction(EconomyItemName item, double amount, TransactionType type);
    static double GetBalance(EconomyItemName item);
    static void SyncAllEconomy();

    /// `value` units of `key`, paid with `valueUsed` of `keyUsed`.
    void AddEconomyIncomes(EconomyItemName key, double value, EconomyUsed keyUsed, double valueUsed);
    void AddEconomySpends(EconomyItemName key, double value);
    void LevelStart();
    void LevelFinished(bool completed);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnNewDay();
    bool ReportsLevels() const;

    PlacementType activePlacement{};
    std::array<std::shared_ptr<const EconomyItemData>, enumCount<EconomyItemName>> dataEconomies;
    bool OGInitialized = false;
};

}  // namespace Quillmere::AnalyticSystem

using Quillmere::AnalyticSystem::AnalyticManager;
