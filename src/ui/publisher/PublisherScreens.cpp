/*
 * Creates the publisher's screens on demand and keeps refs to those it must close, hide or toggle
 * later. Open gives each its own node, hands that to KeepAcrossScenes and runs the menu's Build.
 * The banner is built once and then switched on and off, while the other screens are built anew
 * for each showing.
 */
#include "ui/publisher/PublisherScreens.h"

#include "engine/scene/Scenes.h"
#include "ui/publisher/DebugMenu.h"
#include "ui/publisher/HouseAdScreen.h"
#include "ui/publisher/HouseBanner.h"
#include "ui/publisher/HousePromotion.h"
#include "ui/publisher/PrivacyPopup.h"
#include "ui/publisher/RatingPopup.h"

namespace {

template <class Menu, class... Args>
Menu& Open(std::string name, Args&&... args) {
    const BuildScope scope;
    Node& node = Node::Create(std::move(name));
    Scenes::Instance->KeepAcrossScenes(node);
    Menu& menu = node.Add<Menu>();
    menu.Build(std::forward<Args>(args)...);
    return menu;
}

}  // namespace

bool PublisherScreens::Offers(HouseCreative creative) const {
    return HousePromotion::CanOpen(creative);
}

void PublisherScreens::ShowAd() {
    ad = &Open<HouseAdScreen>("HouseAd");
}

void PublisherScreens::HideAd() {
    if (ad) ad->Close();
}

float PublisherScreens::ShowBanner() {
    if (!banner) {
        HouseBanner& built = Open<HouseBanner>("HouseBanner");
        banner = &built.node();
        bannerClose = built.closePlace();
    }
    banner->SetActive(true);
    return bannerHeight;
}

void PublisherScreens::HideBanner() {
    if (banner) banner->SetActive(false);
}

void PublisherScreens::ShowPrivacy(PrivacyService& privacy, std::function<void()> closed) {
    // An older popup that is still open runs its own onClosed here, before the new one is built
    // and given its callback.
    if (privacyMenu) privacyMenu->Close();
    privacyMenu = &Open<PrivacyPopup>("Privacy", privacy);
    privacyMenu->onClosed = std::move(closed);
}

void PublisherScreens::ShowRating(std::function<void(int)> rated) {
    Open<RatingPopup>("Rating", std::move(rated));
}

void PublisherScreens::ToggleDebugMenu(std::span<const std::unique_ptr<CustomDebugger>> pages) {
    // A menu on its way out counts as gone, so a toggle during its exit builds a new one.
    if (debugMenu && !debugMenu->closing()) return debugMenu->Close();
    debugMenu = &Open<DebugMenu>("DebugMenu", pages);
}
