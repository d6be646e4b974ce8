/*
 * Builds the offers popup once with two looks over one shared list, then switches between them.
 * Build creates the heading for several offers, the celebration for a single one, a card per offer
 * and the notice for an empty list. Dress turns the parts on or off and places the list to suit.
 */
#include "features/special_offers/MenuSpecialOffers.h"

#include "features/special_offers/MenuSpecialOffersItem.h"
#include "features/special_offers/SpecialOffersManager.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float listTop = 310;
constexpr float singleDrop = 170;  ///< A lone card stands this far below the middle, under its gift.

}  // namespace

void MenuSpecialOffers::Build() {
    Widget page = MenuCanvas::Page(node(), MenuLayer::popup, Backdrop::event);
    backdrop = MenuCanvas::BackdropOf(page);

    Widget details = page.Box("Details").Bind(objDetails);
    details.Ribbon("special_offers", 680).Top(70);
    details.Text("offers_about", Style::label.Sized(36)).Sides(80).Top(240);

    Widget single = page.Box("Single").Bind(objSingle);
    single.Rays(900).At(0, 400);
    single.Icon("gems3", 250).At(-250, 300).Turned(8);
    single.Icon("coins2", 250).At(250, 300).Turned(-8);
    single.Icon("gift3", 380).At(0, 380).Animated(Motion::wiggle);
    single.Ribbon("offers_new", 700).At(0, 690);
    single.Confetti();

    Widget list = page.List("List", 70, {0, 56}).Bind(scrollRect);
    // Cards are created in id order for every offer, on sale or not, so an index into itemsOffers
    // equals the offer's id.
    for (int id = 0; id < SpecialOffersManager::maxOffers; ++id) {
        itemsOffers.emplace_back(MenuSpecialOffersItem::Add(list.content(), id));
    }

    Widget empty = page.Box("Empty").Bind(textNoOffers);
    empty.Glow(700, Theme::white.WithAlpha(0.3f)).At(0, 160);
    empty.Icon("offer", 340).At(0, 160).Animated(Motion::bob);
    empty.Text("offers_none", Style::button).Size(820, 200).At(0, -160);

    page.CloseButton([this] { SelectClose(); }).Top(50).Right(Theme::margin);
}

void MenuSpecialOffers::Dress(bool single) {
    backdrop->look = single ? Backdrop::celebration : Backdrop::event;
    objDetails->SetActive(!single);
    objSingle->SetActive(single);
    // A single card has nothing to scroll to, so the list stands still.
    scrollRect->vertical = !single;
    Widget list(scrollRect->node());
    if (single) {
        // The list is 680 + 140 = 820 high here, which leaves room around the one card.
        list.Size(MenuSpecialOffersItem::width, MenuSpecialOffersItem::height + 140).At(0, -singleDrop);
    } else {
        list.Fill({Theme::margin, listTop, Theme::margin, 0});
    }
}
