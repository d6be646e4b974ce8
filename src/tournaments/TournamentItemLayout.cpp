/*
 * Lays out a table row and dresses it for its place. Build creates the card, adds the component to
 * it and binds the labels and icons that the component fills later. Dress then sets the card's
 * plate and the zone icon each time a place is shown.
 */
#include "tournaments/TournamentItem.h"

#include "tournaments/TournamentItemFinish.h"
#include "tournaments/TournamentManager.h"
#include "ui/kit/Kit.h"

template <class Item>
Item& TournamentItem::Build(Widget list, std::string name, bool withGift) {
    Widget row = list.Panel(Plate::row, std::move(name)).Height(height).AsRow(12, {14, 0, 18, Theme::thinLip});
    auto& item = row.Add<Item>();
    item.imgCard = row;
    Widget place = row.Icon({}, 84).Bind(item.imgPos);
    item.textPos = place.Text({}, Style::item).Fill();
    item.imgFace = row.Icon({}, 80);
    item.textName = row.Text({}, Style::item.Sized(36)).AlignLeft().Literal();
    item.textName->style.fit = TextFit::shrink;
    item.textName->style.minSize = 16;  // Some names are twenty wide letters.
    item.imgZone = row.Icon({}, 44);
    row.Icon("xp", 56);
    item.textExp = row.Text({}, Style::item.Sized(36)).Width(124).AlignLeft();
    // The lambda refers to the component itself, not to a local of Build, so it stays valid for as
    // long as the component lives.
    if (withGift) item.imgReward = row.Icon({}, 88).Named("Gift").OnTap([&item] { item.SelectGift(); });
    return item;
}

// The template's body is in this source file, so each `Item` type needs a line here or its callers
// will not link.
template TournamentItem& TournamentItem::Build(Widget, std::string, bool);
template TournamentItemFinish& TournamentItem::Build(Widget, std::string, bool);

void TournamentItem::Dress(int pos, bool isPlayer) {
    const TournamentRankInfo::Zone zone = TournamentManager::GetRankInfo(pos).rank_state;
    // Relies on the order of the enum: podium and promotes come first, so one comparison covers
    // both.
    const bool up = zone <= TournamentRankInfo::promotes, down = zone == TournamentRankInfo::relegated;
    // The player's own colour wins over the zone's, but the icon below still shows the zone.
    imgCard->plate = isPlayer ? Plate::Of(Role::primary, height)
                     : up     ? Plate::rowReady
                     : down   ? Plate::rowDone
                              : Plate::row;
    imgZone->sprite = up || down ? Sprite::Named(up ? "promote" : "demote") : Sprite{};
}
