#pragma once

#include "publisher/services/AdFormat.h"

#include <string>

namespace Ostrel {

/// What the SDK has counted since the game was installed.
struct AnalyticsStorage {
    static void ForEachField(auto& self, auto visit) {
        visit("userId", self.userId);
        visit("firstLaunchDate", self.firstLaunchDate);
        visit("launchCount", self.launchCount);
        visit("sessionCount", self.sessionCount);
        visit("gameCount", self.gameCount);
        visit("winCount", self.winCount);
        visit("playSeconds", self.playSeconds);
        visit("interstitialsShown", self.adsShown.fs);
        visit("rewardedVideosShown", self.adsShown.rv);
    }

    std::string userId;           ///< Random; it says nothing about the player or the device.
    std::string firstLaunchDate;  ///< As `DateTimeExtension::ToIsoFormat` writes it.
    int launchCount = 0, sessionCount = 0, gameCount = 0, winCount = 0;
    int playSeconds = 0;  ///< In finished games.
    PerFormat<int> adsShown;
};

}  // namespace Ostrel

using Ostrel::AnalyticsStorage;
