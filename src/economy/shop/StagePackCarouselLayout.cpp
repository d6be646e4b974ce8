/*
 * Builds the carousel's widgets: a clipped window, a strip inside it with one card per stage pack,
 * and an arrow at either side. Cards are pushed in id order, because the carousel uses the id as
 * the index into `cardOffers`. Contents, prices and the strip's position are left to the refresh
 * methods.
 */
#include "economy/shop/StagePackCarousel.h"

#include "economy/shop/CardOffer.h"
#include "economy/shop/ShopManager.h"
#include "ui/kit/Kit.h"

#include <fmt/format.h>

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
        // Card 2 sits at 1872, which the carousel undoes by moving the strip to -1872; cards 864
        // wide leave gaps of 72.
        Widget(card.node()).Width(864).At(cardPitch * float(id), 0);
        carousel.cardOffers.push_back(card);
    }
    carousel.objButStagePackPrev =
        window.RoundButton("Previous", Role::info, "arrow_left", [&carousel] { carousel.SelectPrevStagePack(); })
            .Left(0);
    carousel.objButStagePackNext =
        window.RoundButton("Next", Role::info, "arrow_right", [&carousel] { carousel.SelectNextStagePack(); }).Right(0);
    return carousel;
}
