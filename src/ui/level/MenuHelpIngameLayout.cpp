/*
 * Builds the swipe hint and the tap hint as two separate boxes, of which `StartHint` shows one.
 * The track and its glove are computed from `SwipeProgress` and the clock whenever they are drawn,
 * so they keep no state of their own.
 */
#include "ui/level/MenuHelpIngame.h"

#include "engine/core/Time.h"
#include "ui/kit/Kit.h"

namespace {

/// A glove that slides from side to side along a track, which fills as the player swipes.
void DrawSwipe(DrawList& list, const Rect& area) {
    constexpr float glove = 190, track = 14, rate = 2.4f;
    const Vector2 middle = area.center(), reach{area.size().x / 2, 0};
    // The plate reaches 14 units beyond the track on each side: for an area 480 wide it is 508 by
    // 28.
    Plate::chip.Draw(list, {middle - reach - track, middle + reach + track});
    const float done = MenuHelpIngame::Instance->SwipeProgress();
    // At 0 the bar's rounded ends alone would still leave a dot 14 wide. At 0.5 the fill spans 240
    // of 480, plus 7 at each end.
    if (done > 0) {
        const Vector2 start = middle - reach;
        list.Box({start - track / 2, start + Vector2{2 * reach.x * done, 0} + track / 2},
                 {.fill = Theme::highlight, .radii = Radii::full});
    }
    // The sine takes the glove from end to end and back in 2π / 2.4, about 2.6 seconds, also while
    // game time stands still.
    const Vector2 tip = middle + reach * float(std::sin(Time::unscaledTime() * rate));
    list.Glow(tip, glove / 3, Theme::highlight);
    // Offsets the picture so that its fingertip, not its corner, lies on `tip`; `MenuHand` uses
    // the same point as its pivot.
    const Vector2 corner = tip + Vector2{-0.25f, -0.92f} * glove;
    list.Image(Sprite::Named("hand"), {corner, corner + glove});
}

}  // namespace

void MenuHelpIngame::Build() {
    // Under the HUD, so that the pause button works while taps on the level are blocked.
    Widget screen = MenuCanvas::Overlay(node(), MenuLayer::pageDetail);
    // Returns the text and not its plate, so that the tap hint can bind the label whose term
    // `Show` sets.
    auto caption = [](Widget hint, const Caption& text) {
        Widget plate = hint.Panel(Plate::dark).Width(860).AsColumn(0, {40, 26}).FitHeight().At(0, 560);
        return plate.Animated(Motion::pop).Paragraph(text, Style::button);
    };

    Widget swipe = screen.Box("Swipe").Bind(objSwipe);
    swipeShake = swipe.Add<Motion>(Motion::shake);
    // Draws nothing, but as a graphic it can take the taps that would otherwise reach the level.
    Widget blocker = swipe.Draw([](DrawList&, const Rect&) {}, "Blocker").FullWidth().Bind(img_block_tap);
    blocker.As<Graphic>().takesTaps = true;
    caption(swipe, "help_swipe");
    swipe.Draw(DrawSwipe).Size(480, 100).At(0, -120);
    swipe.Icon("arrow_left", 110).At(-340, -120);
    swipe.Icon("arrow_right", 110).At(340, -120);

    Widget tap = screen.Box("Tap").Bind(objTap);
    text_help = caption(tap, {});
    tap.Hand().At(0, -20);
}
