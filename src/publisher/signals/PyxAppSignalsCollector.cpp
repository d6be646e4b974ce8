#include "publisher/signals/PyxAppSignalsCollector.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "publisher/adnetwork/HalvernThreadExecutor.h"
#include "publisher/adnetwork/PyxSdk.h"
#include "publisher/debug/DateTimeExtension.h"

namespace Ostrel::PYX {

namespace {

constexpr std::string_view SESSION_START_DATE_KEY = "session_start_date_key";
constexpr std::string_view ATTRIBUTION_DATA_KEY = "attribution_data_key";
constexpr std::string_view OgVersion = "1.0.0";  ///< Of the publisher's SDK.

}  // namespace

PyxAppSignalsCollector::PyxAppSignalsCollector(const AnalyticsService& analytics)
    : analytics(analytics), startTime(Time::deviceNow()), SessionStartDate(DateTimeExtension::ToIsoFormat(startTime)),
      PreviousSessionStartDate(Preferences::Instance->GetString(SESSION_START_DATE_KEY)),
      initialGameCount(analytics.storage().gameCount),
      attributionData(ReadStored(ATTRIBUTION_DATA_KEY, FromStoredForm<PyxAttributionData>)) {
    Preferences::Instance->SetString(SESSION_START_DATE_KEY, SessionStartDate);
}

const std::string& PyxAppSignalsCollector::HalvernVersion() {
    return Engine::Instance->options().version;
}

void PyxAppSignalsCollector::UpdateInfo(const GameFinishedNotice& game) {
    GameWonCount += game.won;
    PlayTime += game.durationMs / 1000;
}

void PyxAppSignalsCollector::UpdateAttributionInfo(const AttributionNotice& attribution) {
    attributionData = {attribution};
    HalvernThreadExecutor::Execute([this] { Store(ATTRIBUTION_DATA_KEY, ToStoredForm(attributionData)); });
}

int PyxAppSignalsCollector::TimeSinceStartup() const {
    return std::max(0, int(std::chrono::duration_cast<std::chrono::seconds>(Time::deviceNow() - startTime).count()));
}

OrderedJson PyxAppSignalsCollector::AttributionData() const {
    OrderedJson signal = OrderedJson::object();
    PutIfSet(signal, "network", attributionData.network);
    PutIfSet(signal, "campaign", attributionData.campaign);
    PutIfSet(signal, "cost_type", attributionData.costType);
    PutIfSet(signal, "cost_amount", attributionData.costAmount);
    PutIfSet(signal, "cost_currency", attributionData.costCurrency);
    return signal;
}

void PyxAppSignalsCollector::WriteSignals(OrderedJson& signals) const {
    // "mmp_id" and "appstore_id" are never known here: there is no attribution provider and no store.
    const AnalyticsStorage& storage = analytics.storage();
    signals["oglimt_version"] = OgVersion;
    signals["plugin_version"] = PyxSdk::PluginVersion;
    PutIfSet(signals, "session_id", analytics.session().id);
    PutIfSet(signals, "install_date", storage.firstLaunchDate);
    signals["session_start_date"] = SessionStartDate;
    PutIfSet(signals, "prev_session_start_date", PreviousSessionStartDate);
    signals["app_open_count_since_install"] = storage.launchCount;
    signals["session_count_since_install"] = analytics.session().count;
    PutIfSet(signals, "qel_user_id", storage.userId);
    signals["game_count_since_install"] = storage.gameCount;
    signals["game_count"] = storage.gameCount - initialGameCount;
    signals["perf_metrics"] = {{"bad_frames", perfMetrics.badFrames}, {"terrible_frames", perfMetrics.terribleFrames}};
    signals["game_count_success"] = GameWonCount;
    signals["play_time"] = PlayTime;
    signals["total_time"] = TimeSinceStartup();
    signals["attribution"] = AttributionData();
}

}  // namespace Ostrel::PYX
