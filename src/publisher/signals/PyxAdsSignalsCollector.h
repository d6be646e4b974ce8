#pragma once

#include "publisher/services/AnalyticsNotices.h"
#include "publisher/services/AnalyticsStorage.h"
#include "publisher/signals/PyxAdData.h"

namespace Ostrel::PYX {

/// Revenue for each format.
struct PyxAdsAmount : PerFormat<double> {
    static void ForEachField(auto& self, auto visit) {
        visit("FsAmount", self.fs);
        visit("RvAmount", self.rv);
    }
};

/// Facts about the last ad of one format.
struct PyxLastAdInfo {
    std::string ReviewCreativeId, PromotedAppId;
    bool IsClicked = false, IsSkipped = false;
    double Cpm = 0;  ///< Of the latest impression; a close does not clear it. Guarded by the collector's lock.
};

/// Everything that the signals say about ads, with the history that is kept across launches. Only
/// `UpdateAdImpressionInfo` may be called off the main thread.
class PyxAdsSignalsCollector {
public:
    static constexpr size_t maxRecords = 20;

    PyxAdsSignalsCollector(const AnalyticsStorage& analyticStorage, std::function<bool()> adsRemoved);

    void UpdateLoadRequestInfo(AdFormat placement, const AdNotice& info);
    void UpdateAdLoadedInfo(AdFormat placement, const AdNotice& info);
    void UpdateAdImpressionInfo(const ImpressionNotice& info);
    /// A new ad of this format is on screen.
    void ResetLastAdInfo(AdFormat placement);
    void UpdateAdClickInfo(AdFormat placement);
    void UpdateAdCloseInfo(AdFormat placement, const AdNotice& info);
    void UpdateAdReviewInfo(AdFormat placement, const std::string& reviewCreativeId);
    void UpdateAdIncidentInfo(const AdIncidentNotice& info);

    /// Adds its members, in the order that the ad library expects.
    void WriteSignals(OrderedJson& signals) const;

private:
    using Records = std::vector<PyxAdData>;

    /// Needs the lock.
    void Record(const PyxAdData& record);
    void RefreshPurchaseFacts();

    const AnalyticsStorage& analyticStorage;
    const std::function<bool()> adsRemoved;

    int LoadRequestCount = 0;
    PerFormat<int> AdLoadedIndex{1, 1};
    PerFormat<std::string> AdImpressionIds;
    std::string CurrentAdId;
    PerFormat<int> adClickCount;
    PyxAdsAmount sessionRevenue, totalRevenue;
    PerFormat<PyxLastAdInfo> lastAdsInfo;
    bool isPremiumUser = false;

    mutable std::mutex syncRoot;
    Records firstSessionAdsList, activeSessionAdsQueue, prevSessionAdsList;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxAdsSignalsCollector;
