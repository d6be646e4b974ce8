/*
 * Keeps the ad history of this run, the previous one and the first ads since install, and builds
 * the ad part of the signals from it. A loaded notice adds a record; the close notice merges the
 * final facts into the record with the same impression id, adds the price to the revenue and
 * stores it. The price comes from the impression notice, so that has to arrive before the close to
 * count for it. The lock guards the lists, the revenue and the prices, while the other fields
 * belong to the main thread.
 */
#include "publisher/signals/PyxAdsSignalsCollector.h"

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/text/Unicode.h"
#include "publisher/adnetwork/HalvernThreadExecutor.h"
#include "publisher/adnetwork/PyxLogger.h"
#include "publisher/debug/DateTimeExtension.h"

#include <fmt/format.h>

namespace Ostrel::PYX {

namespace {

// These names are the link to what earlier launches stored. Under a changed name the old history,
// revenue or click count is no longer read.
constexpr std::string_view FIRST_SESSION_ADS_KEY = "first_ad_sessions_key";
constexpr std::string_view PREV_SESSION_ADS_KEY = "prev_ad_session_key";
constexpr std::string_view TOTAL_ADS_REVENUE_KEY = "total_ads_revenue_key";
constexpr PerFormat<std::string_view> CLICK_COUNT_KEYS{"fs_click_count_key", "rv_click_count_key"};

// get_ref checks the type and throws when the stored value is not an array.
std::vector<PyxAdData> ReadRecords(const Json& json) {
    std::vector<PyxAdData> records;
    for (const Json& stored : json.get_ref<const Json::array_t&>())
        records.push_back(FromStoredForm<PyxAdData>(stored));
    return records;
}

// std::invoke takes a free function as well as a member function, so one helper serves both the
// stored form and ToSignal.
OrderedJson ListOf(const std::vector<PyxAdData>& records, auto form) {
    OrderedJson list = OrderedJson::array();
    for (const PyxAdData& record : records) list.push_back(std::invoke(form, record));
    return list;
}

template <class T>
OrderedJson Pair(const PerFormat<T>& values) {
    return {{"fs", values.fs}, {"rv", values.rv}};
}

// Clicked, skipped and duration stay unset and shown stays false, so a merge can tell them from
// known facts. The date is the moment of this call, and it replaces the older one in a merge.
PyxAdData RecordOf(AdFormat placement, const AdNotice& info) {
    return {.Id = info.impressionId,
            .Placement = std::string(placementNames[placement]),
            .AdNetwork = info.network,
            .Cpm = info.cpm,
            .CreativeId = info.creative,
            .Date = DateTimeExtension::ToIsoFormat(Time::deviceNow())};
}

/// The loaded and close updates drop what fails, unlogged: the state changed before it stays.
void Silently(const auto& update) {
    try {
        update();
    } catch (const std::exception&) {
    }
}

/// False when the list has no record of that ad.
bool MergeInto(std::vector<PyxAdData>& records, const PyxAdData& record) {
    const auto found = std::ranges::find(records, record.Id, &PyxAdData::Id);
    if (found != records.end()) found->Merge(record);
    return found != records.end();
}

}  // namespace

PyxAdsSignalsCollector::PyxAdsSignalsCollector(const AnalyticsStorage& analyticStorage,
                                               std::function<bool()> adsRemoved)
    : analyticStorage(analyticStorage), adsRemoved(std::move(adsRemoved)),
      totalRevenue(ReadStored(TOTAL_ADS_REVENUE_KEY, FromStoredForm<PyxAdsAmount>)),
      firstSessionAdsList(ReadStored(FIRST_SESSION_ADS_KEY, ReadRecords)),
      prevSessionAdsList(ReadStored(PREV_SESSION_ADS_KEY, ReadRecords)) {
    // The previous run's ads are already in memory here; the first Record of this run overwrites
    // their stored copy.
    for (const AdFormat format : enumValues<AdFormat>)
        adClickCount[format] = Preferences::Instance->GetInt(CLICK_COUNT_KEYS[format]);
    RefreshPurchaseFacts();
}

// PromotedAppId is not cleared here, because the close update takes it out itself.
void PyxLastAdsInfo::Reset(AdFormat placement) {
    PyxLastAdInfo& last = (*this)[placement];
    last.IsClicked = last.IsSkipped = false;
    last.ReviewCreativeId.clear();
}

void PyxAdsSignalsCollector::UpdateLoadRequestInfo(AdFormat placement, const AdNotice& info) {
    ++loadRequestCount;
    // One id goes to both places. After an interstitial request "a" and a rewarded request "b", fs
    // holds "a", while rv and CurrentAdId hold "b".
    adImpressionIds.CurrentAdId = adImpressionIds[placement] = info.impressionId;
}

void PyxAdsSignalsCollector::UpdateAdLoadedInfo(AdFormat placement, const AdNotice& info) {
    Silently([&] {
        const PyxAdData record = RecordOf(placement, info);
        // The index starts at 1, so it reads 2 after the first load of a run.
        ++adLoadedIndex[placement];
        const std::scoped_lock lock(syncRoot);
        Record(record);
    });
}

void PyxAdsSignalsCollector::UpdateAdImpressionInfo(const ImpressionNotice& info) {
    // This may run off the main thread while a close reads the price, hence the lock. A notice
    // without revenue leaves the former price in place.
    const std::scoped_lock lock(syncRoot);
    if (info.revenue) lastAdsInfo[info.format].Cpm = *info.revenue;
}

void PyxAdsSignalsCollector::UpdateAdClickInfo(AdFormat placement) {
    lastAdsInfo[placement].IsClicked = true;
    // The new count is only in memory until the close update of the same format stores it.
    ++adClickCount[placement];
}

void PyxAdsSignalsCollector::UpdateAdCloseInfo(AdFormat placement, const AdNotice& info) {
    Silently([&] {
        PyxLastAdInfo& last = lastAdsInfo[placement];
        // For a rewarded ad anything but a definite true counts as skipped. An interstitial is
        // never marked so.
        if (placement == AdFormat::Rewarded && info.rewarded != true) last.IsSkipped = true;

        PyxAdData record = RecordOf(placement, info);
        record.IsShown = true;
        // Cut to whole seconds: 4999 ms gives 4.
        record.Duration = info.durationMs / 1000;
        record.IsSkipped = last.IsSkipped;
        record.IsClicked = last.IsClicked;
        record.ReviewCreativeId = last.ReviewCreativeId;
        // Taken out rather than copied, so that the next ad of this format does not inherit the
        // promoted app.
        record.PromotedAppId = std::exchange(last.PromotedAppId, {});
        {
            // The price is read once the lock is held, as an impression may be writing it. It
            // replaces the price that RecordOf took from the notice.
            const std::scoped_lock lock(syncRoot);
            record.Cpm = last.Cpm;
            totalRevenue[placement] += last.Cpm;
            sessionRevenue[placement] += last.Cpm;
            Record(record);
            Store(TOTAL_ADS_REVENUE_KEY, ToStoredForm(totalRevenue));
            Preferences::Instance->SetInt(CLICK_COUNT_KEYS[placement], adClickCount[placement]);
        }
        // Called after the lock is released, so that the adsRemoved callback cannot run under it.
        RefreshPurchaseFacts();
    });
}

void PyxAdsSignalsCollector::UpdateAdReviewInfo(AdFormat placement, const std::string& reviewCreativeId) {
    lastAdsInfo[placement].ReviewCreativeId = reviewCreativeId;
}

void PyxAdsSignalsCollector::UpdateAdIncidentInfo(const AdIncidentNotice& info) {
    PyxLogger::LogDebug(fmt::format("AdIncident Info: reason='{}', promotedApp='{}', creativeId='{}'", info.reasons,
                                    info.promotedApp, info.creativeId));
    // Only incidents with this reason that name a real app are kept. The app then waits in
    // lastAdsInfo until the close update of its format puts it in the record.
    if (info.reasons.find("USER_DEFINED_APP") == info.reasons.npos) return;
    if (info.promotedApp.empty() || Unicode::ToLower(info.promotedApp) == "unknown") return;
    if (const auto format = ParseEnum<AdFormat>(info.adFormat)) lastAdsInfo[*format].PromotedAppId = info.promotedApp;
}

// The two lists fill up differently. With 20 records held, a 21st ad pushes the oldest out of the
// active list, but is not added to the first-sessions list, which keeps the earliest ads for good.
void PyxAdsSignalsCollector::Record(const PyxAdData& record) {
    if (!MergeInto(activeSessionAdsQueue, record)) {
        if (activeSessionAdsQueue.size() >= maxRecords) activeSessionAdsQueue.erase(activeSessionAdsQueue.begin());
        activeSessionAdsQueue.push_back(record);
    }
    // The next run reads this as its previous one.
    Store(PREV_SESSION_ADS_KEY, ListOf(activeSessionAdsQueue, ToStoredForm<PyxAdData>));

    if (!MergeInto(firstSessionAdsList, record)) {
        // Only new ads are refused when the list is full; an ad already in it is still merged and
        // stored below.
        if (firstSessionAdsList.size() >= maxRecords) return;
        firstSessionAdsList.push_back(record);
    }
    Store(FIRST_SESSION_ADS_KEY, ListOf(firstSessionAdsList, ToStoredForm<PyxAdData>));
}

void PyxAdsSignalsCollector::RefreshPurchaseFacts() {
    // An empty adsRemoved would throw if called, so it is tested first and then means not premium.
    // Until the task has run, the former value stands.
    HalvernThreadExecutor::Execute([this] { isPremiumUser = adsRemoved && adsRemoved(); });
}

OrderedJson PyxAdsSignalsCollector::SessionRevenue() const {
    // The mutex is not recursive, so this and the other locking getters must not be called by code
    // that holds it.
    const std::scoped_lock lock(syncRoot);
    return Pair(sessionRevenue);
}

OrderedJson PyxAdsSignalsCollector::TotalRevenue() const {
    const std::scoped_lock lock(syncRoot);
    return Pair(totalRevenue);
}

OrderedJson PyxAdsSignalsCollector::ClickInfoDictionary() const {
    // The explicit int turns the two flags into 0 or 1. No lock is needed, since clicks are set
    // and read on the main thread.
    return Pair<int>({lastAdsInfo.fs.IsClicked, lastAdsInfo.rv.IsClicked});
}

OrderedJson PyxAdsSignalsCollector::ActiveSessionAds() const {
    const std::scoped_lock lock(syncRoot);
    return ListOf(activeSessionAdsQueue, &PyxAdData::ToSignal);
}

OrderedJson PyxAdsSignalsCollector::PreviousSessionAds() const {
    const std::scoped_lock lock(syncRoot);
    return ListOf(prevSessionAdsList, &PyxAdData::ToSignal);
}

OrderedJson PyxAdsSignalsCollector::FirstSessionsAds() const {
    const std::scoped_lock lock(syncRoot);
    return ListOf(firstSessionAdsList, &PyxAdData::ToSignal);
}

OrderedJson PyxAdsSignalsCollector::UserPurchases() const {
    return OrderedJson::array();  // No store takes money here.
}

}  // namespace Ostrel::PYX
