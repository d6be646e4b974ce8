#include "ui/home/MenuHelp.h"

#include "ui/frame/HighlightItem.h"
#include "ui/frame/TooltipItem.h"
#include "ui/kit/Kit.h"

void MenuHelp::Build() {
    Widget screen = MenuCanvas::Overlay(node(), MenuLayer::tutorial);
    for (const auto& [type, pointAt] :
         {std::pair{HelpType::leftTips, 0.15f}, {HelpType::centerTips, 0.5f}, {HelpType::rightTips, 0.85f}}) {
        Widget bubble = screen.Tooltip(Raw({}), pointAt).Animated(Motion::pop);
        bubble.Add<TooltipItem>(pointAt);
        markers[int(type)] = {HighlightItem::On(bubble.node()), bubble};
    }
    // A hand is named for the side of the screen that it points to, and reaches in from the other.
    markers[int(HelpType::leftHand)].highlight = HighlightItem::On(screen.Hand(false).node());
    markers[int(HelpType::rightHand)].highlight = HighlightItem::On(screen.Hand(true).node());
}
