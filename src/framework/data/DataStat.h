#pragma once

#include "framework/analytics/EconomyItemName.h"
#include "framework/analytics/EconomyUsed.h"
#include "framework/analytics/PlacementType.h"
#include "framework/data/SaveComponent.h"

#include <map>

namespace Quillmere::DataSystem {

/// Counters for analytics, and the transactions that have not been reported yet.
class DataStat : public SaveComponent<DataStat> {
public:
    static constexpr const char* _path = "dataStat.es3";

    int lvl_start = 0;
    int lvl_start_daily = 0;
    int lvl_loop = 0;
    int lvl_finish = 0;   ///< Won or lost.
    int lvl_success = 0;  ///< Main levels only.
    std::map<EconomyItemName, double> economyIn;
    std::map<EconomyItemName, EconomyUsed> economyInUsedType;
    std::map<EconomyItemName, double> economyInUsedValue;
    std::map<EconomyItemName, double> economyOut;
    PlacementType latestPlacement{};

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataStat;
