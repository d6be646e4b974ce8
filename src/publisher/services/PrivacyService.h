#pragma once

#include "publisher/facade/PublisherServices.h"

namespace Ostrel {

class IPublisherScreens;

/// The player's two consents. Both are off until turned on, and are kept across launches.
class PrivacyService : public IPrivacyService {
public:
    explicit PrivacyService(IPublisherScreens& screens) : screens(screens) {}

    OstrelGlimtInitCallbackResult consent() const override;
    void ShowSettings(std::function<void()> closed) override;

    /// Taking it back counts at once, giving it from the next start.
    void SetAdsConsent(bool granted);
    void SetAnalyticsConsent(bool granted);

private:
    IPublisherScreens& screens;
};

}  // namespace Ostrel

using Ostrel::PrivacyService;
