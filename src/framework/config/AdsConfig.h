#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// When interstitials and the banner are shown.
struct AdsConfig : RemoteRecord<AdsConfig> {
    static constexpr std::string_view className = "Quillmere.AdsConfig";

    int forceAdsAtLevel = 11;
    int forceFSIfAdsWatchedLess = 5;
    int checkForceFSIfTodayLvlCount = 2;
    bool anyIAPRemovesFS = false;
    int showAdsOfferRange = 7;  ///< Every this many interstitials the no-ads offer is shown instead.
    int forceFSIncreaseAtLvl = -1;
    int forceFSIncreaseCount = 0;
    bool showBanner = false;
    int showBannerAtLvl = 1;

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::AdsConfig;
