#pragma once

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "publisher/facade/PublisherServices.h"
#include "publisher/services/AnalyticsNotices.h"
#include "publisher/services/AnalyticsStorage.h"
#include "publisher/services/EventFile.h"

#include <chrono>

#include <nlohmann/json_fwd.hpp>

namespace Ostrel {

/// Counts launches, sessions, games and ads, and raises the notices. With the player's consent it also writes each
/// event to a file. Nothing leaves the machine.
class AnalyticsService : public IAnalyticsService, public Service<AnalyticsService> {
public:
    enum class AdMoment { load_request, loaded, shown, show_failed, clicked, closed };

    struct Session {
        std::string id;
        int length = 0;  ///< Seconds.
        int count = 0;
    };

    /// What an attribution provider knows of this install.
    struct AttributionRecord {
        std::string userId;
        AttributionNotice attribution;
    };

    /// A longer absence starts a new session.
    static constexpr std::chrono::minutes sessionTimeout{30};

    AnalyticsService();

    void Initialize(const OstrelGlimtInitCallbackResult& consent) override;
    void SetConsent(bool granted);
    void Update();

    void OnGameStarted(std::string_view levelNumber, const EventProperties& context) override;
    void OnGameFinished(bool levelComplete, float score, const EventProperties& context) override;
    void OnItemTransaction(const ItemTransactionParameters& parameters) override;
    void OnGamePauseButtonClicked(bool pauseStatus) override;
    void OnGameInteractable() override;
    void OnRewardedVideoButtonShown(std::string_view placement) override;

    void TrackAd(AdFormat format, AdMoment moment, const AdNotice& ad);
    /// For any thread.
    void TrackImpression(const ImpressionNotice& impression);
    void TrackRating(int stars);

    const AnalyticsStorage& storage() const { return counted; }
    const Session& session() const { return current; }
    /// The attribution providers' records, oldest first.
    const std::vector<AttributionRecord>& attributionRecords() const { return attributions; }
    /// A fresh random identifier. It takes nothing from the game's own random numbers.
    std::string NewId();

    AnalyticsNotices notices;

private:
    void StartSession();
    void Save() const;
    void Write(std::string_view name, const nlohmann::ordered_json& details);

    AnalyticsStorage counted;
    Random random;
    std::chrono::system_clock::time_point sessionStart, lastActive;
    bool wasInteractable = false;

    std::string level;
    std::optional<double> gameSeconds;  ///< Set while a game is on.
    PerformanceNotice slowFrames{};
    std::vector<AttributionRecord> attributions;

    std::mutex writing;  ///< Guards the three below against `TrackImpression`.
    Session current;
    bool consented = false;
    EventFile file;
};

}  // namespace Ostrel

using Ostrel::AnalyticsService;
