#pragma once

#include "publisher/facade/PublisherServices.h"
#include "publisher/services/AnalyticsStorage.h"

namespace Ostrel {

/// Decides whether it is time for another interstitial. Times are seconds since the game started.
class InterstitialPacing {
public:
    /// `maxGamesBetween` finished games stand in for the wait `between`. There are no app-open ads to wait after.
    InterstitialConditions conditions{.beforeFirst = 90,
                                      .between = 60,
                                      .maxGamesBetween = 3,
                                      .afterRewardedVideo = 45,
                                      .beforeSessionFirst = 30,
                                      .afterAppOpenAd = -1,
                                      .cumulativeBeforeFirst = -1};

    bool Allows(double now, const AnalyticsStorage& sinceInstall) const;
    void OnAdClosed(AdFormat format, double now);
    void OnGameFinished() { ++gamesSinceInterstitial; }

private:
    PerFormat<std::optional<double>> lastClosed;
    int gamesSinceInterstitial = 0;
};

}  // namespace Ostrel

using Ostrel::InterstitialPacing;
