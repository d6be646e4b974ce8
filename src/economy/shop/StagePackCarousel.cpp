/*
 * Slides a strip of stage pack cards so that the active one is in sight. `activeStagePack` is the
 * shared state: rewinding or turning changes it, the offset call starts or skips the slide, and
 * the frame callback carries it out. `Rewind` changes only the index, so the offset and the arrows
 * have to be refreshed after it.
 */
#include "economy/shop/StagePackCarousel.h"

#include "economy/offers/IAPSystem.h"
#include "economy/shop/CardOffer.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/DataShop.h"
#include "ui/frame/MenuScreen.h"

namespace {

constexpr double oldPriceFactor = 5;
constexpr float targetRise = 3, lerpChase = 5;  ///< Per second.

bool Bought(int pack) {
    return DataShop::data->stage_packs_purchased[pack] > 0;
}

}  // namespace

// With packs 0 to 2 in reach and 2 bought, pack 1 is chosen; when all are bought, it falls back to
// the furthest one.
void StagePackCarousel::Rewind() {
    int pack = ShopManager::ReachableStagePack();
    while (pack >= 0 && Bought(pack)) --pack;
    activeStagePack = pack >= 0 ? pack : ShopManager::ReachableStagePack();
}

void StagePackCarousel::RefreshStagePacks() {
    for (int id = 0; id < ShopManager::stagePacks; ++id) {
        cardOffers[id]->Show(ShopManager::StagePackContents(id),
                             IAPSystem::OldPriceText(IAPTypes::stagepack1 + id, oldPriceFactor), Bought(id));
    }
}

void StagePackCarousel::RefreshStagePacksOffset(bool withLerp) {
    stagePackLerp = stagePackLerpTar = 0;
    if (withLerp) return;
    stagePackLerp = 1;
    MoveTo(-cardPitch * float(activeStagePack));
}

void StagePackCarousel::RefreshStagePacksButtons() {
    objButStagePackPrev->SetActive(activeStagePack > 0);
    objButStagePackNext->SetActive(activeStagePack < ShopManager::ReachableStagePack());
}

void StagePackCarousel::SelectNextStagePack() {
    Turn(1);
}

void StagePackCarousel::SelectPrevStagePack() {
    Turn(-1);
}

// The index is not checked here; the arrows are switched off at both ends instead.
void StagePackCarousel::Turn(int step) {
    MenuScreen::Sound(SndInterface::click_select);
    activeStagePack += step;
    RefreshStagePacksOffset(true);
    RefreshStagePacksButtons();
}

// `stagePackLerpTar` grows steadily and `stagePackLerp` chases it, so the slide starts gently.
// Each step begins at the strip's present place, so turning again midway causes no jump.
void StagePackCarousel::OnFrame() {
    if (stagePackLerp >= 1) return;
    stagePackLerpTar += targetRise * Time::deltaTime();
    stagePackLerp = Lerp(stagePackLerp, stagePackLerpTar, lerpChase * Time::deltaTime());
    MoveTo(Lerp(strip->anchoredPosition().x, -cardPitch * float(activeStagePack), stagePackLerp));
}

void StagePackCarousel::MoveTo(float x) {
    strip->SetAnchoredPosition({x, 0});
}
