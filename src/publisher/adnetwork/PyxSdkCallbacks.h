#pragma once

#include "publisher/adnetwork/PyxAdInfo.h"
#include "publisher/services/HandlerList.h"

namespace Ostrel::PYX {

/// The events of one ad format. `Hidden` is what its close carries.
template <class... Hidden>
struct PyxAdEvents {
    HandlerList<PyxAdInfo> OnAdLoaded, OnAdDisplayed, OnAdClicked;
    HandlerList<PyxAdInfo> OnAdImpression;  ///< Raised at once, on the ad library's thread.
    HandlerList<PyxErrorInfo> OnAdLoadFailed;
    HandlerList<Hidden...> OnAdHidden;
};

/// Turns the ad library's JSON into typed events. All but the impressions are raised on the main thread.
class PyxSdkCallbacks {
public:
    static inline HandlerList<bool> OnSdkInitialized;
    static inline PyxAdEvents<PyxAdInfo> Interstitial;
    /// A close also says whether the reward was earned.
    static inline PyxAdEvents<bool, PyxAdInfo> Rewarded;

    /// Throws for malformed JSON.
    static void ForwardEvent(std::string_view eventPropsStr);
    /// Removes every handler.
    static void Clear();
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxSdkCallbacks;
