#pragma once

#include "publisher/adnetwork/PyxAdInfo.h"
#include "publisher/services/AdFormat.h"

namespace Ostrel {

/// Hears what the ad library does. Everything but `OnImpression` comes on the main thread.
class IAdListener {
public:
    virtual ~IAdListener() = default;

    virtual void OnInitialized(bool success) = 0;
    virtual void OnLoaded(AdFormat format, const PyxAdInfo& ad) = 0;
    virtual void OnLoadFailed(AdFormat format, const PYX::PyxErrorInfo& error) = 0;
    virtual void OnImpression(AdFormat format, const PyxAdInfo& ad) = 0;
    virtual void OnClicked(AdFormat format) = 0;
    virtual void OnHidden(AdFormat format, bool rewardUser) = 0;
};

}  // namespace Ostrel

using Ostrel::IAdListener;
