/*
 * Builds a tile and paints it by its state. Add makes a slot of fixed size in the list and, inside
 * it, the body that rattles; the link hangs on the slot, so it stays still while the body shakes.
 * Dress reads myState and the offer's price, so both must be set before it is called; it leaves
 * the price text alone.
 */
#include "features/chain_offers/ChainOffer.h"

#include "economy/ads/RVItemText.h"
#include "features/chain_offers/ChainOffersManager.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float priceHeight = 88;

/// Two rings and the link between them, seen edge on.
void DrawLinks(DrawList& list, const Rect& area) {
    const Theme::Tones gold = Theme::TonesOf(Role::primary);
    const Vector2 middle = area.center();
    const auto bar = [&](float y, Vector2 half, Fill fill) {
        const Vector2 center = middle + Vector2{0, y};
        list.Box({center - half, center + half}, {.fill = fill, .radii = Radii::full});
    };
    // Each ring is three boxes painted over one another: dark, gold 5 smaller on each side, then a
    // dark hole. That leaves a gold band 13 wide, so the order matters.
    for (const float y : {-42.0f, 42.0f}) {
        bar(y, {33, 37}, Theme::ink);
        bar(y, {28, 32}, gold.face());
        bar(y, {15, 19}, Theme::ink);
    }
    // Painted last, so that it lies over both rings; its ends at 31 from the middle reach into
    // their holes, which begin at 23.
    bar(0, {13, 31}, Theme::ink);
    bar(0, {8, 26}, gold.face());
}

}  // namespace

ChainOffer& ChainOffer::Add(Widget list, ChainOfferType type) {
    Widget slot = list.Box().Size(width, height);
    auto& tile = slot.Add<ChainOffer>(type);
    // Raised by half the spacing, it fills the gap between this tile and the one before.
    tile.objLink = slot.Draw(DrawLinks, "Link").Size(70, spacing).Pin({0.5f, 1}, {0, spacing / 2});
    Widget face = slot.Box("Body").Bind(tile.body);
    face.OnTap([&tile] { tile.SelectOffer(); });
    tile.objReady = face.FocusRing(Theme::tileRadius);
    tile.imgBack = face.Panel(Plate::tile).Size(width, height).At(0, 0);
    Widget rewards =
        face.Box("Rewards").Height(160).Sides(30).Top(26).AsGrid(Vector2{160}, 2).Bind(tile.rewardTransform);
    tile.cards = rewards.Add<CanvasGroup>();
    Widget price = face.Panel(Plate::tile, "Price").Size(344, priceHeight).Bottom(30).Bind(tile.imgPrice);
    tile.textPrice = RVItemText::On(price.Text({}, Style::label).Fill({16, 0, 16, Theme::lip}));
    tile.imgIcon = face.Icon("lock", 84).Pin({1, 0}, {-52, 76});
    return tile;
}

void ChainOffer::Dress(bool barred) const {
    const bool forVideos = myType == ChainOfferType::ad, isFree = ChainOffersManager::IsOfferForFree(offerID);
    const bool isOpened = myState == ChainOfferState::opened, isReady = myState == ChainOfferState::ready;
    const Role price = isFree ? Role::confirm : forVideos ? Role::video : Role::primary;
    imgBack->plate = Plate::Tinted(isOpened    ? Theme::common
                                   : forVideos ? Theme::rare
                                               : Theme::TonesOf(Role::primary).bottom);
    // A closed offer 4 keeps its price colour because it is paid, while a closed offer 5 is free
    // and looks disabled. An opened or barred tile looks disabled at either price.
    imgPrice->plate = Plate::Of(isReady || (!isFree && !isOpened && !barred) ? price : Role::disabled, priceHeight);
    cards->grey = isOpened ? 0.8f : 0;
    objReady->SetActive(isReady);
    imgIcon->node().SetActive(!isReady);
    // A ready tile gets the lock too, but its icon is hidden just above.
    imgIcon->sprite = Sprite::Named(isOpened ? "tick" : "lock");
}
