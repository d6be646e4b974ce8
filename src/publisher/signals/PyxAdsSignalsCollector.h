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

struct PyxLastAdsInfo : PerFormat<PyxLastAdInfo> {
    /// A new ad of this format is on screen. Its price stays until an impression tells another.
    void Reset(AdFormat placement);
};

using PyxAdsIndex = PerFormat<int>;
using PyxAdsCount = PerFormat<int>;

struct PyxImpressionIds : PerFormat<std::string> {
    std::string CurrentAdId;  ///< Of the latest request of either format.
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
    void ResetLastAdInfo(AdFormat placement) { lastAdsInfo.Reset(placement); }
    void UpdateAdClickInfo(AdFormat placement);
    void UpdateAdCloseInfo(AdFormat placement, const AdNotice& info);
    void UpdateAdReviewInfo(AdFormat placement, const std::string& reviewCreativeId);
    void UpdateAdIncidentInfo(const AdIncidentNotice& info);

    // What the signals are built from.
    int LoadRequestCount() const { return loadRequestCount; }
    const PyxAdsIndex& AdLoadedIndex() const { return adLoadedIndex; }
    const PyxImpressionIds& AdImpressionIds() const { return adImpressionIds; }
    int InterstitialCountSinceInstall() const { return analyticStorage.adsShown.fs; }
    int RewardedVideoCountSinceInstall() const { return analyticStorage.adsShown.rv; }
    const PyxAdsCount& AdClickCount() const { return adClickCount; }
    OrderedJson SessionRevenue() const;
    OrderedJson TotalRevenue() const;
    OrderedJson ClickInfoDictionary() const;
    int HasSkippedRv() const { return lastAdsInfo.rv.IsSkipped; }
    int IsPremiumUser() const { return isPremiumUser; }
    OrderedJson ActiveSessionAds() const;
    OrderedJson PreviousSessionAds() const;
    OrderedJson FirstSessionsAds() const;
    OrderedJson UserPurchases() const;

private:
    using Records = std::vector<PyxAdData>;

    /// Needs the lock.
    void Record(const PyxAdData& record);
    void RefreshPurchaseFacts();

    const AnalyticsStorage& analyticStorage;
    const std::function<bool()> adsRemoved;

    int loadRequestCount = 0;
    PyxAdsIndex adLoadedIndex{1, 1};
    PyxImpressionIds adImpressionIds;
    PyxAdsCount adClickCount;
    PyxAdsAmount sessionRevenue, totalRevenue;
    PyxLastAdsInfo lastAdsInfo;
    bool isPremiumUser = false;

    mutable std::mutex syncRoot;
    Records firstSessionAdsList, activeSessionAdsQueue, prevSessionAdsList;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxAdsSignalsCollector;
