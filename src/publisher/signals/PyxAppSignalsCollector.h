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

/// Frames that took too long, as the analytics service last counted them.
struct PyxPerfMetrics {
    int BadFrames = 0, TerribleFrames = 0;
};

struct PyxGameCount {
    int TotalSinceInstall = 0, SessionCount = 0;
};

/// What the signals say about the install and this run. The launch, session and user facts are those of the moment
/// it was created. Main thread only.
class PyxAppSignalsCollector {
public:
    explicit PyxAppSignalsCollector(const AnalyticsService& analytics);

    static const std::string& HalvernVersion();

    void UpdateInfo(const GameFinishedNotice& game);
    void UpdatePerformanceInfo(const PerformanceNotice& metrics);
    void UpdateAttributionInfo(const AttributionNotice& attribution);
    /// Whole seconds since it was created.
    int TimeSinceStartup() const;
    PyxGameCount GameCount() const;
    /// The first attribution provider's id for this install, kept once known; empty while none has one.
    const std::string& AttributionUserId();
    OrderedJson PerfMetrics() const;
    OrderedJson AttributionData() const;

    const std::string OgVersion;
    const std::chrono::system_clock::time_point startTime;
    const std::string FirstAppLaunchDate, QelUserId, SessionStartDate, PreviousSessionStartDate;
    const int AppOpenCountSinceInstall;
    const AnalyticsService::Session Session;
    int PlayTime = 0;  ///< Seconds.
    int GameWonCount = 0;

private:
    const AnalyticsService& analytics;
    const int initialGameCount;
    PyxPerfMetrics perfMetrics;
    PyxAttributionData attributionData;
    std::string attributionUserId;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxAppSignalsCollector;
