/*
 * Builds the page with its two lanes in one loop, which takes their differences from a table. Each
 * lane gets its tiles and the snap that Redraw and the opening scroll by, and the ad lane also
 * gets the notice of the daily cap. ShowMenu and Redraw later give the tiles their offers.
 */
#include "features/chain_offers/MenuChainOffers.h"

#include "engine/core/Enum.h"
#include "features/chain_offers/ChainOffer.h"
#include "ui/frame/CountdownLabel.h"
#include "ui/frame/ScrollSnap.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float laneWidth = 496, laneTop = 380;

struct Lane {
    const char *name, *title, *icon;
    Role role;
    float x;
};

// In the order of ChainOfferType, whose value is the index. Lanes 496 wide at 258 either side of
// the middle leave 20 between them.
constexpr Lane lanes[] = {{"Ad", "chain_ad", "gift1", Role::info, -258},
                          {"Iap", "chain_iap", "crown", Role::primary, 258}};

}  // namespace

void MenuChainOffers::Build() {
    Widget page = MenuCanvas::Page(node(), MenuLayer::feature, Backdrop::event);
    page.Ribbon("chain_offers", 680).Top(60);
    page.Text("chain_about", Style::label.Sized(36)).Sides(60).Top(226);
    page.CloseButton([this] { SelectBack(); }).Top(40).Right(Theme::margin);

    for (ChainOfferType type : enumValues<ChainOfferType>) {
        const Lane& look = lanes[int(type)];
        Widget lane =
            page.Panel(Plate::dark, look.name).Fill({0, laneTop, 0, Theme::margin}).Width(laneWidth).X(look.x);
        // The spacing is also the height of the link drawn between two tiles, so the two must
        // change together.
        Widget list = lane.List("List", ChainOffer::spacing, {0, 70}).Fill({Theme::gap, 30, Theme::gap, listBottom});
        Chain& chain = ChainOf(type);
        chain.snap = list.Add<ScrollSnap>();
        // Added in window order, since a tile's index decides which offer it shows.
        for (Ref<ChainOffer>& tile : chain.items) tile = ChainOffer::Add(list.content(), type);

        Widget head = lane.Panel(Plate::Of(look.role), "Head").Size(laneWidth, 112).Top(-66);
        head.Icon(look.icon, 116).Left(14).Top(-22).Animated(Motion::wiggle, 0.8f * float(type));
        head.Text(look.title, Style::label.Sized(44)).Fill({136, 0, 20, Theme::lip});
        // The members bound below exist once and belong to the ad chain, the only one with a daily
        // cap.
        if (type != ChainOfferType::ad) continue;

        Widget notice = lane.Panel(Plate::tile, "MaxCap")
                            .Width(laneWidth - Theme::gap)
                            .Bottom(noticeBottom)
                            .AsColumn(14, {24, 28, 24, 36});
        // Its height follows the text, which is why Redraw measures it to make room in the list.
        notice.FitHeight().Bind(objMaxCap).Paragraph("chain_max_cap");
        adList = RectTransform::Of(list.node());
        textNextDay = CountdownLabel::On(notice.Timer().node());
    }

    // One burst serves both lanes; ShowRewards moves it to the opened tile before playing it.
    prtImage = page.Burst().At(0, 0);
}
