/*
 * Gathers the facts about the install and the current run. The constructor takes a snapshot of the
 * launch, user and session data, and the notices then add finished games, frame counts and
 * attribution to it. Game totals and the attribution id are read from the analytics service when
 * asked for, so that service must outlive this object.
 */
#include "publisher/signals/PyxAppSignalsCollector.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "publisher/adnetwork/HalvernThreadExecutor.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/debug/DateTimeExtension.h"

#include <fmt/format.h>

namespace Ostrel::PYX {

namespace {

constexpr std::string_view SESSION_START_DATE_KEY = "session_start_date_key";
constexpr std::string_view ATTRIBUTION_DATA_KEY = "attribution_data_key";
/// The publisher SDK's own version.
constexpr struct {
    int major, minor, hotfix;
    std::string_view label;
    int build;  ///< Left out when negative.
} sdkVersion{1, 0, 0, "", -1};

// Label and build each bring their own dot and vanish with it when unset. A label "rc" with build
// 4 would give "1.0.0.rc.4".
std::string OgVersionText() {
    const std::string label = sdkVersion.label.empty() ? "" : fmt::format(".{}", sdkVersion.label);
    const std::string build = sdkVersion.build < 0 ? "" : fmt::format(".{}", sdkVersion.build);
    return fmt::format("{}.{}.{}{}{}", sdkVersion.major, sdkVersion.minor, sdkVersion.hotfix, label, build);
}

}  // namespace

PyxAppSignalsCollector::PyxAppSignalsCollector(const AnalyticsService& analytics)
    : OgVersion(OgVersionText()), startTime(Time::deviceNow()), FirstAppLaunchDate(analytics.storage().firstLaunchDate),
      QelUserId(analytics.storage().userId), SessionStartDate(DateTimeExtension::ToIsoFormat(startTime)),
      PreviousSessionStartDate(Preferences::Instance->GetString(SESSION_START_DATE_KEY)),
      AppOpenCountSinceInstall(analytics.storage().launchCount), Session(analytics.session()), analytics(analytics),
      initialGameCount(analytics.storage().gameCount),
      attributionData(ReadStored(ATTRIBUTION_DATA_KEY, FromStoredForm<PyxAttributionData>)) {
    // Has to follow the initializers, which read the previous run's date from the same key. Stored
    // any earlier, this run's date would be taken for the previous one.
    Preferences::Instance->SetString(SESSION_START_DATE_KEY, SessionStartDate);
}

const std::string& PyxAppSignalsCollector::HalvernVersion() {
    return Engine::Instance->options().version;
}

void PyxAppSignalsCollector::UpdateInfo(const GameFinishedNotice& game) {
    GameWonCount += game.won;
    // Each game is cut to whole seconds by itself: two games of 1900 ms add 1 and 1, not 3.
    PlayTime += game.durationMs / 1000;
}

void PyxAppSignalsCollector::UpdatePerformanceInfo(const PerformanceNotice& metrics) {
    perfMetrics = {metrics.badFrames, metrics.terribleFrames};
}

void PyxAppSignalsCollector::UpdateAttributionInfo(const AttributionNotice& attribution) {
    attributionData = {attribution};
    // The new data counts at once, and only the storing is handed on. The task reads the member
    // when it runs, so it stores whatever is latest by then.
    HalvernThreadExecutor::Execute([this] { Store(ATTRIBUTION_DATA_KEY, ToStoredForm(attributionData)); });
}

int PyxAppSignalsCollector::TimeSinceStartup() const {
    // The device clock can be set back during a run; the lower bound keeps the result from going
    // negative.
    return std::max(0, int(std::chrono::duration_cast<std::chrono::seconds>(Time::deviceNow() - startTime).count()));
}

PyxGameCount PyxAppSignalsCollector::GameCount() const {
    const int total = analytics.storage().gameCount;
    // With 120 games at creation and 123 now, this gives 123 in total and 3 for the session.
    return {total, total - initialGameCount};
}

const std::string& PyxAppSignalsCollector::AttributionUserId() {
    // Only the first record is looked at. If its id is still empty, nothing is kept and the next
    // call looks again.
    if (attributionUserId.empty()) {
        const auto& records = analytics.attributionRecords();
        if (!records.empty()) attributionUserId = records.front().userId;
    }
    return attributionUserId;
}

OrderedJson PyxAppSignalsCollector::PerfMetrics() const {
    return {{"bad_frames", perfMetrics.BadFrames}, {"terrible_frames", perfMetrics.TerribleFrames}};
}

OrderedJson PyxAppSignalsCollector::AttributionData() const {
    // Starts as an object so that with nothing known the signal is {} and not null.
    OrderedJson signal = OrderedJson::object();
    PutIfSet(signal, "network", attributionData.network);
    PutIfSet(signal, "campaign", attributionData.campaign);
    PutIfSet(signal, "cost_type", attributionData.costType);
    PutIfSet(signal, "cost_amount", attributionData.costAmount);
    PutIfSet(signal, "cost_currency", attributionData.costCurrency);
    return signal;
}

}  // namespace Ostrel::PYX
