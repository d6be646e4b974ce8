/*
 * Keeps counters that outlive the launch, follows the current session and game, and turns tracked
 * calls into JSON lines and, for some, notices to handlers. The constructor reads the stored
 * counters, `Initialize` opens the first session, and `Update` then keeps the session and game
 * clocks. Counting and notices do not depend on consent, since only `Write` looks at it. The mutex
 * `writing` is not recursive, so nothing may call `Write` while holding it.
 */
#include "publisher/services/AnalyticsService.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "publisher/debug/DateTimeExtension.h"
#include "publisher/services/StoredJson.h"

#include <fmt/format.h>

namespace Ostrel {

namespace {

constexpr std::string_view storageKey = "analytics_storage";
constexpr float badFrameSeconds = 1.0f / 25, terribleFrameSeconds = 1.0f / 10;

// Puts the caller's properties under one `context` member, so they cannot overwrite fields such as
// `level`. Without properties the member is not created.
OrderedJson WithContext(OrderedJson details, const EventProperties& context) {
    for (const auto& [key, value] : context) {
        OrderedJson& member = details["context"][key];
        std::visit([&](const auto& held) { member = held; }, value);
    }
    return details;
}

}  // namespace

// `counted` is declared before `random` and so is read first, as the seed needs its launch count.
// Missing or unreadable storage gives zero counts and an empty user id.
AnalyticsService::AnalyticsService()
    : counted(ReadStored(storageKey, FromStoredForm<AnalyticsStorage>)),
      random(Engine::Instance->options().seed ^
             uint64_t(Time::deviceNow().time_since_epoch().count() + counted.launchCount)),
      file(Engine::Instance->options().dataDir) {}

void AnalyticsService::Initialize(const OstrelGlimtInitCallbackResult& consent) {
    // Consent comes first, or the `session_started` event written below would be dropped.
    SetConsent(consent.AnalyticsConsentGranted);
    // Empty on a first launch or after unreadable storage. The new id, the date and the launch
    // count are stored by the `Save` in `StartSession`.
    if (counted.userId.empty()) counted.userId = NewId();
    if (counted.firstLaunchDate.empty()) counted.firstLaunchDate = DateTimeExtension::ToIsoFormat(Time::deviceNow());
    ++counted.launchCount;
    StartSession();
}

void AnalyticsService::SetConsent(bool granted) {
    const std::scoped_lock lock(writing);
    consented = granted;
}

void AnalyticsService::StartSession() {
    sessionStart = lastActive = Time::deviceNow();
    {
        // `TrackImpression` may read `current.id` on another thread, so the session changes under
        // the lock. The block ends before `Write`, which takes the same mutex and would deadlock.
        const std::scoped_lock lock(writing);
        current = {NewId(), 0, ++counted.sessionCount};
    }
    Save();
    Write("session_started", {{"user_id", counted.userId}, {"launch", counted.launchCount}, {"count", current.count}});
}

void AnalyticsService::Update() {
    // The id is empty until `Initialize` has run. Without focus `lastActive` stands still, so the
    // first update after a return sees the whole absence: 31 minutes start a new session, 29 do
    // not.
    if (current.id.empty() || !Platform::Instance->hasFocus()) return;
    const auto now = Time::deviceNow();
    if (now - std::exchange(lastActive, now) > sessionTimeout) StartSession();
    // Shorter absences count too: 5 minutes of play, 10 away and 1 more give 960.
    current.length = int(std::chrono::duration_cast<std::chrono::seconds>(now - sessionStart).count());

    if (!gameSeconds) return;
    const float frame = Time::unscaledDeltaTime();
    // While scaled time stands still, the game's length does not grow.
    if (Time::deltaTime() > 0) *gameSeconds += frame;
    // A slow frame lands in one count only: 0.05 s is bad, 0.2 s is terrible.
    if (frame > badFrameSeconds) ++(frame > terribleFrameSeconds ? slowFrames.terribleFrames : slowFrames.badFrames);
}

void AnalyticsService::OnGameStarted(std::string_view levelNumber, const EventProperties& context) {
    level = levelNumber;
    gameSeconds = 0;
    Write("game_started", WithContext({{"level", level}}, context));
}

void AnalyticsService::OnGameFinished(bool levelComplete, float score, const EventProperties& context) {
    // Emptying `gameSeconds` stops the counting in `Update`. A finish without a start gives 0, and
    // 61.5 s give 61500 ms here but 61 in `playSeconds`.
    const int milliseconds = int(std::exchange(gameSeconds, std::nullopt).value_or(0) * 1000);
    ++counted.gameCount;
    counted.winCount += levelComplete;
    counted.playSeconds += milliseconds / 1000;
    Save();
    Write("game_finished",
          WithContext({{"level", level}, {"won", levelComplete}, {"score", score}, {"duration_ms", milliseconds}},
                      context));
    notices.OnGameFinishedEvent.Raise({levelComplete, milliseconds});
    notices.OnTrackPerformanceMetricsEvent.Raise(slowFrames);
}

void AnalyticsService::OnItemTransaction(const ItemTransactionParameters& parameters) {
    OrderedJson details{{"item", parameters.item.itemName},
                        {"item_type", EnumName(parameters.item.itemType)},
                        {"direction", EnumName(parameters.transactionType)},
                        {"units", parameters.nbUnits}};
    PutIfSet(details, "level", parameters.level);
    PutIfSet(details, "unit_cost", parameters.unitCost);
    PutIfSet(details, "currency_used", parameters.currencyUsed);
    PutIfSet(details, "balance", parameters.balance);
    PutIfSet(details, "local_currency", parameters.iapLocalCurrency);
    PutIfSet(details, "placement", parameters.placement);
    PutIfSet(details, "sub_placement", parameters.subPlacement);
    PutIfSet(details, "placement_id", parameters.placementId);
    // Written by name, which `PutIfSet` would not do for an enum.
    if (parameters.resourceType) details["resource_type"] = EnumName(*parameters.resourceType);
    Write("item_transaction", WithContext(std::move(details), parameters.eventContextProperties));
}

void AnalyticsService::OnGamePauseButtonClicked(bool pauseStatus) {
    Write("pause_clicked", {{"paused", pauseStatus}});
}

void AnalyticsService::OnGameInteractable() {
    Write("game_interactable", {{"session_seconds", current.length}});
    // No campaign brings players here, so every install is the player's own find, known by the analytics user id.
    if (std::exchange(wasInteractable, true)) return;
    // The flag lasts for one launch, so later calls write the event but add no second record. The
    // record is stored before the notice, so handlers already find it in `attributionRecords`.
    attributions.push_back({counted.userId, {.network = "organic"}});
    notices.OnAttributionChangedEvent.Raise(attributions.back().attribution);
}

void AnalyticsService::OnRewardedVideoButtonShown(std::string_view placement) {
    Write("rv_button_shown", {{"placement", placement}});
}

void AnalyticsService::TrackAd(AdFormat format, AdMoment moment, const AdNotice& ad) {
    if (moment == AdMoment::shown) {
        // Stored at once, because `InterstitialPacing` tells from this count whether the install
        // has ever shown an interstitial.
        ++counted.adsShown[format];
        Save();
    }
    OrderedJson details{{"impression_id", ad.impressionId}};
    PutIfSet(details, "creative", ad.creative);
    PutIfSet(details, "placement", ad.placement);
    PutIfSet(details, "rewarded", ad.rewarded);
    if (moment == AdMoment::closed) details["duration_ms"] = ad.durationMs;
    Write(fmt::format("{}_{}", placementNames[format], EnumName(moment)), details);

    const AdNotices& all = notices.ads[format];
    // Must keep the order of `AdMoment`, whose value is the index: `shown` is 2 and picks
    // `OnShownEvent`. The lists share one type, so the compiler would not notice a swap.
    const std::array byMoment{&all.OnLoadRequestEvent, &all.OnLoadedEvent,  &all.OnShownEvent,
                              &all.OnShowFailedEvent,  &all.OnClickedEvent, &all.OnClosedEvent};
    byMoment[size_t(moment)]->Raise(ad);
}

// Touches no counters and does not save, as those have no lock. Handlers run on the calling
// thread.
void AnalyticsService::TrackImpression(const ImpressionNotice& impression) {
    OrderedJson details{{"format", placementNames[impression.format]}};
    PutIfSet(details, "revenue", impression.revenue);
    Write("impression", details);
    notices.OnImpressionTrackedEvent.Raise(impression);
}

void AnalyticsService::TrackRating(int stars) {
    Write("rated", {{"stars", stars}});
}

std::string AnalyticsService::NewId() {
    const std::array words{random.Next(), random.Next(), random.Next(), random.Next()};
    // Padding keeps leading zeros: a word of 0x2a becomes 0000002a.
    return fmt::format("{:08x}", fmt::join(words, ""));
}

void AnalyticsService::Save() const {
    Store(storageKey, ToStoredForm(counted));
}

void AnalyticsService::Write(std::string_view name, const OrderedJson& details) {
    // Held until the line is appended, so lines from two threads cannot mix, and once
    // `SetConsent(false)` returns no event is written until consent is given again.
    const std::scoped_lock lock(writing);
    if (!consented) return;
    OrderedJson event{
        {"event", name}, {"time", DateTimeExtension::ToIsoFormat(Time::deviceNow())}, {"session", current.id}};
    // The common members come first; a detail with the same name would replace one of them.
    event.update(details);
    file.Append(ToText(event));
}

}  // namespace Ostrel
