#pragma once

#include "publisher/services/AdFormat.h"

namespace Ostrel::PYX {

/// The names that the ad library and its clients agree on.
struct AdPlugin {
    static constexpr const char* className = "io.pyx.halvernplugin.publisher.PyxHalvernPlugin";
    static constexpr const char* callbackName = "io.pyx.halvernplugin.publisher.PyxHalvernCallback";
    static constexpr const char* callbackMethod = "onEvent";

    static constexpr const char* initializedEvent = "OnSdkInitializedEvent";
    /// An ad's event is named by its format's prefix and what happened, as in "OnRewardedAd" + "LoadedEvent".
    static constexpr PerFormat<std::string_view> eventPrefixes{"OnInterstitial", "OnRewardedAd"};
    static constexpr std::string_view loaded = "LoadedEvent", loadFailed = "LoadFailedEvent",
                                      displayed = "DisplayedEvent", clicked = "ClickedEvent",
                                      impression = "ImpressionEvent", hidden = "HiddenEvent";
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::AdPlugin;
