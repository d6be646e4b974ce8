/*
 * Tours the shop in one game and saves its pictures under "shop-". ShopTour launches the game,
 * unlocks everything and holds the helpers that wait, scroll and save. The first half shows the
 * shop, a purchase, an opened case and an ad break; then the game restarts with a remote
 * configuration for the banner and VIP states.
 */
#include "economy/ads/AdsSystem.h"
#include "economy/ads/InterstitialBreak.h"
#include "economy/offers/MenuAdsOffer.h"
#include "economy/shop/MenuShop.h"
#include "economy/shop/ShopManager.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "framework/data/DataManager.h"
#include "framework/data/SaveComponents.h"
#include "playtest/Gallery.h"
#include "playtest/Unlocks.h"
#include "ui/home/MenuNavigation.h"

namespace {

struct ShopTour {
    explicit ShopTour(Gallery& gallery) : gallery(gallery), driver(gallery.Launch(DriverOptions::Start::home)) {
        Unlocks::All();
        // Saved at once, because the tour restarts the game later on.
        DataManager::SaveAllData();
    }

    void Save(const std::string& name) {
        driver.Run(0.7f);
        gallery.Save("shop-" + name);
    }

    /// 1 is the top of the list.
    void SaveAt(float position, const std::string& name) {
        // Runs before the list is moved, so that it has settled; Save then runs 0.7 more before
        // the picture.
        driver.Run(1.2f);
        MenuShop::Instance->node().GetInChildren<ScrollView>()->SetVerticalPosition(position);
        Save(name);
    }

    void SaveOffers(const std::string& name) {
        // Takes two pictures, such as "no-ads" and "no-ads-mandatory".
        for (const bool mandatory : {false, true}) {
            MenuAdsOffer::Instance->ShowMenu(mandatory);
            Save(name + (mandatory ? "-mandatory" : ""));
            MenuAdsOffer::Instance->HideMenu();
        }
    }

    // Both are references, so the tour must not outlive the gallery it was made with.
    Gallery& gallery;
    Driver& driver;
};

const GalleryPage page("shop", [](Gallery& gallery) {
    ShopTour tour(gallery);
    Driver& driver = tour.driver;
    tour.SaveOffers("no-ads");
    Unlocks::Set(UnlockType::nav_shop, 1);
    MenuNavigation::Instance->SelectShop();
    driver.Run(1);
    tour.Save("hint");
    driver.Tap("MenuShop/daily0/Buy");
    driver.CloseRewards();
    DataShop::data->daily_offers_left[3] = 0;
    DataShop::data->keys_epic_case = 2;
    DataProgress::data->stage_total_done = 5;
    MenuShop::Instance->RefreshShop();
    tour.SaveAt(1, "top");
    tour.SaveAt(0.64f, "cases");
    tour.SaveAt(0.28f, "packs");
    tour.SaveAt(0, "bottom");
    // Leads to MenuGemsAdd instead of an opened case, which is the picture wanted here; it is
    // closed before the next case is opened.
    driver.Tap("MenuShop/SuperCase/OpenTen");
    tour.Save("shortfall");
    driver.Tap("MenuGemsAdd/Close");
    driver.Tap("MenuShop/EpicCase/Open");
    driver.Run(0.5f);
    tour.Save("case-opened");
    driver.CloseRewards();
    OstrelGlimt::SetInterstitialAdsDisplayConditions(0, 0, 0, 0, 0, 0, 0);
    InterstitialBreak::Instance->ShowAdsBreak({}, true);
    tour.Save("ad-break");

    // Set only now, so that the pictures above are taken without it, and followed by a restart to
    // take effect.
    driver.options.remoteConfig = Engine::AssetPath("config/example.json");
    driver.Restart();
    AdsSystem::Instance->ShowBanner();
    driver.Run(1.5f);
    tour.Save("banner-close");
    AdsSystem::Instance->HideBanner();
    tour.SaveOffers("vip");
    MenuNavigation::Instance->SelectShop();
    tour.SaveAt(1, "vip-top");
    driver.Tap("MenuShop/Vip/Buy");
    driver.CloseRewards();
    tour.SaveAt(1, "vip-bought");
    tour.SaveAt(0, "skip-tickets");
});

}  // namespace
