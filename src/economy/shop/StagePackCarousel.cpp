#include "economy/shop/StagePackCarousel.h"

#include "economy/offers/IAPSystem.h"
#include "economy/shop/CardOffer.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/Time.h"
#include "framework/data/DataShop.h"
#include "ui/frame/MenuScreen.h"

#include <fmt/format.h>

namespace {

constexpr double oldPriceFactor = 5;
constexpr float targetRise = 3, lerpChase = 5;  ///< Per second.

bool Bought(int pack) {
    return DataShop::data->stage_packs_purchased[pack] > 0;
}

}  // namespace

StagePackCarousel& StagePackCarousel::Build(Widget parent) {
    constexpr std::array<Color, ShopManager::stagePacks> tones{Theme::rare, Theme::epic, Theme::highlight};
    Widget window = parent.Box("StagePacks").Height(420);
    StagePackCarousel& carousel = window.Add<StagePackCarousel>();
    Widget strip = window.Box("Window").Clipped().Box("Strip");
    carousel.strip = strip;
    for (int id = 0; id < ShopManager::stagePacks; ++id) {
        const CardOffer::Look look{fmt::format("StagePack{}", id), fmt::format("shop_stage_pack{}", id),
                                   fmt::format("pack{}", id), tones[id]};
        CardOffer& card = CardOffer::Build(strip, look, [id] { ShopManager::Instance->TryBuyStagePack(id); });
        Widget(card.node()).Width(896).At(cardPitch * float(id), 0);
        carousel.cardOffers.push_back(card);
    }
    carousel.objButStagePackPrev =
        window.RoundButton("Previous", Role::info, "arrow_left", [&carousel] { carousel.Turn(-1); }).Left(0);
    carousel.objButStagePackNext =
        window.RoundButton("Next", Role::info, "arrow_right", [&carousel] { carousel.Turn(1); }).Right(0);
    return carousel;
}

void StagePackCarousel::Rewind() {
    int pack = ShopManager::ReachableStagePack();
    while (pack >= 0 && Bought(pack)) --pack;
    activeStagePack = pack >= 0 ? pack : ShopManager::ReachableStagePack();
}

void StagePackCarousel::Refresh() {
    for (int id = 0; id < ShopManager::stagePacks; ++id) {
        cardOffers[id]->Show(ShopManager::StagePackContents(id),
                             IAPSystem::OldPriceText(IAPTypes::stagepack1 + id, oldPriceFactor), Bought(id));
    }
    stagePackLerp = 1;
    MoveTo(-cardPitch * float(activeStagePack));
    RefreshButtons();
}

void StagePackCarousel::RefreshButtons() {
    objButStagePackPrev->SetActive(activeStagePack > 0);
    objButStagePackNext->SetActive(activeStagePack < ShopManager::ReachableStagePack());
}

void StagePackCarousel::Turn(int step) {
    MenuScreen::Sound(SndInterface::click_select);
    activeStagePack += step;
    stagePackLerp = stagePackLerpTar = 0;
    RefreshButtons();
}

void StagePackCarousel::OnFrame() {
    if (stagePackLerp >= 1) return;
    stagePackLerpTar += targetRise * Time::deltaTime();
    stagePackLerp = Lerp(stagePackLerp, stagePackLerpTar, lerpChase * Time::deltaTime());
    MoveTo(Lerp(strip->anchoredPosition().x, -cardPitch * float(activeStagePack), stagePackLerp));
}

void StagePackCarousel::MoveTo(float x) {
    strip->SetAnchoredPosition({x, 0});
}
