#pragma once

#include "engine/scene/Ref.h"
#include "publisher/IPublisherScreens.h"

class PassingMenu;

/// The publisher's screens in the game's style. Each is built when it is needed, above every scene.
class PublisherScreens : public IPublisherScreens {
public:
    /// Along the bottom edge, in canvas units.
    static constexpr float bannerHeight = 130;

    bool Offers(HouseCreative creative) const override;
    void ShowAd() override;
    void HideAd() override;
    float ShowBanner() override;
    void HideBanner() override;
    Node* bannerCloseButton() const override { return bannerClose; }
    void ShowPrivacy(Ostrel::PrivacyService& privacy, std::function<void()> closed) override;
    void ShowRating(std::function<void(int)> rated) override;
    void ToggleDebugMenu(std::span<const std::unique_ptr<Ostrel::CustomDebugger>> pages) override;

private:
    Ref<PassingMenu> ad, privacyMenu, debugMenu;
    Ref<Node> banner, bannerClose;
};
