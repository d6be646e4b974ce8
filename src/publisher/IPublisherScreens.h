#pragma once

#include "publisher/houseads/HouseCreative.h"

#include <functional>
#include <memory>
#include <span>

class Node;

namespace Ostrel {

class CustomDebugger;
class PrivacyService;

/// What the publisher's services put on screen. The game draws it, in its own style; this base class draws nothing.
class IPublisherScreens {
public:
    virtual ~IPublisherScreens() = default;

    /// Covers the game with `HouseAds::showing()` until `HideAd`.
    virtual void ShowAd() {}
    virtual void HideAd() {}
    /// Whether the player can open what that house ad tells of. The ads tell of nothing else.
    virtual bool Offers(HouseCreative) const { return true; }
    /// Returns the banner's height in canvas units.
    virtual float ShowBanner() { return 0; }
    virtual void HideBanner() {}
    /// Where a close button belongs on the banner; null when there is no banner.
    virtual Node* bannerCloseButton() const { return nullptr; }

    virtual void ShowPrivacy(PrivacyService&, std::function<void()> closed) { closed(); }
    /// `rated` gets 1 to 5 stars, if the player gives any.
    virtual void ShowRating(std::function<void(int)> /*rated*/) {}
    virtual void ToggleDebugMenu(std::span<const std::unique_ptr<CustomDebugger>>) {}
};

}  // namespace Ostrel

using Ostrel::IPublisherScreens;
