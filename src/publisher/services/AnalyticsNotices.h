#pragma once

#include "publisher/services/AdFormat.h"
#include "publisher/services/HandlerList.h"

#include <optional>
#include <string>

namespace Ostrel {

struct GameFinishedNotice {
    bool won;
    int durationMs;
};

struct PerformanceNotice {
    int badFrames, terribleFrames;
};

struct ImpressionNotice {
    AdFormat format;
    std::optional<double> revenue;
};

/// One moment of an ad. What is not known yet is empty.
struct AdNotice {
    std::string impressionId, network, creative;
    std::string placement;  ///< The game's name for where it was shown.
    std::optional<double> cpm;
    int durationMs = 0;
    std::optional<bool> rewarded;
};

struct AttributionNotice {
    std::string network, campaign, costType;
    std::optional<double> costAmount;
    std::string costCurrency;
};

struct AdIncidentNotice {
    std::string reasons, promotedApp, creativeId, adFormat;
};

struct AdNotices {
    HandlerList<AdNotice> OnLoadRequestEvent, OnLoadedEvent, OnShownEvent, OnShowFailedEvent, OnClickedEvent,
        OnClosedEvent;
    HandlerList<std::string> OnAdReviewEvent;  ///< Carries the review's creative id.
};

/// What the analytics service tells the rest of the SDK, whatever the consent. All come on the main thread, except
/// that an impression may come on the ad library's.
struct AnalyticsNotices {
    HandlerList<GameFinishedNotice> OnGameFinishedEvent;
    HandlerList<ImpressionNotice> OnImpressionTrackedEvent;
    PerFormat<AdNotices> ads;
    HandlerList<PerformanceNotice> OnTrackPerformanceMetricsEvent;
    HandlerList<AttributionNotice> OnAttributionChangedEvent;
    HandlerList<AdIncidentNotice> OnAdIncident;
};

}  // namespace Ostrel

using Ostrel::AnalyticsNotices;
