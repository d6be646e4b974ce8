#pragma once

#include "publisher/services/IAdListener.h"
#include "publisher/signals/PyxContextSDKConfiguration.h"

namespace Ostrel {

// The two ways to start the ad library and have its events reach `listener`, which must outlive the library.

/// The ad-network client starts the library and passes its events on.
void StartStandaloneAds(IAdListener& listener, bool consent, const PyxContextSDKConfiguration& configuration);
/// The client only sends parameters and signals; the mediation layer starts the library and hears it directly.
void StartMediatedAds(IAdListener& listener, bool consent, const PyxContextSDKConfiguration& configuration);

}  // namespace Ostrel
