/*
 * Builds the overlay's five markers and the dimming layer, and computes where a marker goes on the
 * screen. The three tips get a label and a bubble besides their highlight, the two hands a
 * highlight alone. `PlaceOf` goes by that difference.
 */
#include "ui/home/MenuHelp.h"

#include "engine/platform/Platform.h"
#include "ui/frame/HighlightItem.h"
#include "ui/frame/TooltipItem.h"
#include "ui/kit/Kit.h"

void MenuHelp::Build() {
    Widget screen = MenuCanvas::Overlay(node(), MenuLayer::tutorial);
    for (const auto& [type, pointAt] :
         {std::pair{HelpType::leftTips, 0.15f}, {HelpType::centerTips, 0.5f}, {HelpType::rightTips, 0.85f}}) {
        Widget bubble = screen.Tooltip(Raw({}), pointAt).Animated(Motion::pop);
        markers[int(type)] = {HighlightItem::On(bubble.node()), bubble, bubble.Add<TooltipItem>(pointAt)};
    }
    // A hand is named for the side of the screen that it points to, and reaches in from the other.
    markers[int(HelpType::leftHand)].highlight = HighlightItem::On(screen.Hand(false).node());
    markers[int(HelpType::rightHand)].highlight = HighlightItem::On(screen.Hand(true).node());
}

Widget MenuHelp::AddDimming(Widget screen, std::function<void()> onTap) {
    // Lighter than behind a popup: the player is meant to recognise the screen.
    const auto shade = [](DrawList& list, const Rect& area) {
        list.Box(Insets{-2}.Inside(area), {.fill = Theme::popupDim.WithAlpha(0.6f)});
    };
    Widget dimming = screen.Draw(shade, "HelpLayer").FullWidth().Hidden();
    // The layer is itself a button, so a tap beside the lifted element ends up in `onTap`.
    dimming.Add<Button>(std::move(onTap));
    return dimming;
}

Vector3 MenuHelp::PlaceOf(const Marker& marker) const {
    constexpr float belowHand = 140;
    const float scale = uiAnim->GetScale();
    const Vector3 target = marker.follow->node().position(), wanted = target + marker.offset * scale;
    if (!marker.bubble) return wanted;

    const float ceiling = float(Platform::Instance->screenSize().y) - Theme::topBarHeight * scale;
    // The bubble's height counts too: at a scale of 0.5, a tip wanted at 1000 with a bubble 200
    // high reaches 1100. If that passes the ceiling, the tip goes 70 below the target, whatever
    // `offset.y` was.
    const bool hangs = wanted.y + marker.bubble->rect().size().y * scale > ceiling;
    marker.bubble->SetPointsUp(hangs);
    return hangs ? Vector3{wanted.x, target.y - belowHand * scale, 0} : wanted;
}
