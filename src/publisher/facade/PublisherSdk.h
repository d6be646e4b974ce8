#pragma once

#include "engine/core/Service.h"
#include "publisher/facade/PublisherServices.h"
#include "publisher/facade/RemoteConfig.h"

#include <deque>
#include <vector>

namespace Ostrel {

struct SdkSettings {
    std::filesystem::path remoteConfig;  ///< Empty for none.
    bool chinaEdition = false;
};

/// Everything that the stateless facade `OstrelGlimt` forwards to. Its start-up ends with its first frame.
class PublisherSdk : public System, public Service<PublisherSdk> {
public:
    using InitHandler = std::function<void(const OstrelGlimtInitCallbackResult&)>;

    explicit PublisherSdk(SdkSettings settings = {});

    void SubscribeOnInitFinished(InitHandler handler);
    void BeginFrame() override;

    /// Notes what the game was doing, for the report of a later error.
    void LeaveBreadcrumb(std::string text);

    const SdkSettings settings;
    const RemoteConfig remoteConfig;
    // Never null. Replace them before the first frame.
    std::shared_ptr<IPrivacyService> privacy = std::make_shared<IPrivacyService>();
    std::shared_ptr<IAnalyticsService> analytics = std::make_shared<IAnalyticsService>();
    std::shared_ptr<IAdsService> ads = std::make_shared<IAdsService>();
    std::shared_ptr<IRatingService> rating = std::make_shared<IRatingService>();

private:
    void ReportError(std::string_view what) const;

    std::vector<InitHandler> waiting;
    std::optional<OstrelGlimtInitCallbackResult> initResult;  ///< Set once start-up has ended.
    std::deque<std::string> breadcrumbs;
};

}  // namespace Ostrel

using Ostrel::PublisherSdk;
