/*
 * Saves pictures of the publisher's own screens: rewarded and interstitial ads, the banner, the
 * privacy and rating dialogs and the debug menu. Both pages start from an empty scene with the
 * debug menu switched on, and open each screen by a direct call or a key.
 */
#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "playtest/Gallery.h"
#include "publisher/Publisher.h"
#include "publisher/facade/OstrelGlimt.h"
#include "publisher/houseads/HouseAds.h"

#include <fmt/format.h>

namespace {

Driver& Launch(Gallery& gallery) {
    Driver& driver = gallery.Launch(DriverOptions::Start::emptyScene,
                                    [](DriverOptions& options) { options.scene.debugMenu = true; });
    driver.Run(0.2f);
    return driver;
}

const GalleryPage ads("publisher-ads", [](Gallery& gallery) {
    Driver& driver = Launch(gallery);
    for (int i = 0; i < enumCount<Ostrel::HouseCreative>; ++i) {
        OstrelGlimt::ShowRewardedVideo({}, {});
        // Taken right after the ad is shown, since value() needs one to be showing.
        const std::string name = fmt::format("ad-{}", EnumName(HouseAds::Instance->showing().value().creative));
        driver.Run(1.1f);
        gallery.Save(name + "-start");
        // Odd passes reach their second picture after 1.1 + 2.2 = 3.3, even ones after 1.1 + 4.4 =
        // 5.5. The run of 3 that follows comes before the next ad is asked for.
        driver.Run(i % 2 ? 2.2f : 4.4f);
        gallery.Save(name + "-end");
        driver.Run(3);
    }
    OstrelGlimt::ShowInterstitial({}, true, {});
    driver.Run(1.9f);
    gallery.Save("ad-interstitial-locked");
    driver.Run(2);
    gallery.Save("ad-interstitial");
});

const GalleryPage dialogs("publisher-dialogs", [](Gallery& gallery) {
    Driver& driver = Launch(gallery);
    const auto save = [&](const char* name) {
        driver.Run(0.7f);
        gallery.Save(name);
    };
    OstrelGlimt::ShowBanner({});
    save("ad-banner");
    OstrelGlimt::HideBanner();

    OstrelGlimt::ShowGDPRSettings({});
    driver.Tap("Privacy/AnalyticsConsent");
    save("privacy");
    driver.Tap("Privacy/Done");

    Publisher::Instance->screens().ShowRating([](int) {});
    driver.Tap("Rating/Star4");
    save("rating");
    driver.Tap("Rating/Send");

    Input::Instance->FeedKey(Key::f12);
    save("debug-ads");
    driver.Tap("DebugMenu/Tab1");
    save("debug-context");
});

}  // namespace
