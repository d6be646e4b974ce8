#pragma once

#include "publisher/services/AnalyticsService.h"
#include "publisher/services/StoredJson.h"

namespace Ostrel::PYX {

/// Where the install came from.
struct PyxAttributionData : AttributionNotice {
    static void ForEachField(auto& self, auto visit) {
        visit("Network", self.network);
        visit("Campaign", self.campaign);
        visit("CostType", self.costType);
        visit("CostAmount", self.costAmount);
        visit("CostCurrency", self.costCurrency);
    }
};

/// What the signals say about the install and this run. Main thread only.
class PyxAppSignalsCollector {
public:
    explicit PyxAppSignalsCollector(const AnalyticsService& analytics);

    static const std::string& HalvernVersion();

    void UpdateInfo(const GameFinishedNotice& game);
    void UpdatePerformanceInfo(const PerformanceNotice& metrics) { perfMetrics = metrics; }
    void UpdateAttributionInfo(const AttributionNotice& attribution);
    /// Whole seconds since it was created.
    int TimeSinceStartup() const;

    /// Adds its members, in the order that the ad library expects.
    void WriteSignals(OrderedJson& signals) const;

private:
    OrderedJson AttributionData() const;

    const AnalyticsService& analytics;
    const std::chrono::system_clock::time_point startTime;
    const std::string SessionStartDate, PreviousSessionStartDate;
    const int initialGameCount;
    int PlayTime = 0;  ///< Seconds.
    int GameWonCount = 0;
    PerformanceNotice perfMetrics{};
    PyxAttributionData attributionData;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxAppSignalsCollector;
