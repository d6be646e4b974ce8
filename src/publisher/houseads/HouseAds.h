#pragma once

#include "engine/platform/NativeBridge.h"
#include "publisher/houseads/HouseCreative.h"
#include "publisher/services/AdFormat.h"

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Ostrel {

class EventThread;
class IPublisherScreens;

/// The ad library behind the plugin class. Its ads are for the game's own features, and it holds and mutes the game
/// while one shows. A frame's events leave on the library's thread when that frame ends, and have all arrived when
/// the next begins, so a run can be repeated exactly.
class HouseAds : public Service<HouseAds> {
public:
    // Seconds.
    static constexpr float interstitialLocked = 3, interstitialLength = 15;
    static constexpr float rewardedLength = 5;
    static constexpr float rewardedOutro = 0.8f;  ///< The spot stays this long to say that it has paid.

    struct Ad {
        AdFormat format;
        HouseCreative creative;
        int serial;
        float seconds = 0;  ///< On screen.

        /// Until a rewarded spot pays, or an interstitial may be closed.
        float wait() const { return format == AdFormat::Rewarded ? rewardedLength : interstitialLocked; }
        bool waited() const { return seconds >= wait(); }
        bool canClose() const { return format == AdFormat::Rewarded || waited(); }
    };

    explicit HouseAds(IPublisherScreens& screens);
    ~HouseAds();

    void BeginFrame();
    void EndFrame();

    const std::optional<Ad>& showing() const { return onScreen; }
    bool testMode() const { return testAds; }
    /// The player tapped the ad.
    void Click();
    /// The player wants it gone; false when that is not allowed yet. A rewarded spot then pays only if it was over.
    bool Close();

    /// Delivers any text as an event.
    void Emit(std::string event) { outbox.push_back(std::move(event)); }
    bool failToLoad = false;
    bool failToShow = false;  ///< The loaded ad is lost, without any event.

private:
    void Initialize(const std::shared_ptr<NativeProxy>& callback);
    void Load(AdFormat format);
    void Show(AdFormat format);
    void EmitAbout(const Ad& ad, std::string_view what, nlohmann::json event);
    std::string Report() const;

    IPublisherScreens& screens;
    std::shared_ptr<NativeClass> plugin = std::make_shared<NativeClass>();
    std::map<std::string, std::string> parameters, singleSignals;
    std::string signals;
    bool testAds = false, verbose = false;

    PerFormat<std::optional<Ad>> loaded;
    std::optional<Ad> onScreen;
    PerFormat<int> loadCount;
    std::vector<std::string> outbox;
    bool inFlight = false;
    std::unique_ptr<EventThread> events;  ///< From initialisation on.
};

}  // namespace Ostrel

using Ostrel::HouseAds;
