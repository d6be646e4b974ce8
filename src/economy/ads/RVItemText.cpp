/*
 * Keeps the icon in a video button's text in step with what the player would pay with, a video or
 * a ticket.
 */
#include "economy/ads/RVItemText.h"

#include "economy/ads/AdsSystem.h"
#include "engine/ui/Label.h"

Widget RVItemText::On(Widget widget, bool leadsText) {
    // The component goes on the label's own node, because `PrepareRV` looks for the label there.
    widget.Sprites({"video"}).As<Label>().node().Add<RVItemText>(leadsText);
    return leadsText ? widget.WithIcon("video") : widget;
}

void RVItemText::PrepareRV() {
    text = node().Get<Label>();
}

void RVItemText::RefreshRV() {
    const Sprite icon = AdsSystem::SprAdsRV();
    text->SetSprite(icon);
    if (leadsText) text->SetIcon(icon);
}

Widget VideoButton(Widget parent, std::string name, const Caption& caption, Widget::Action action) {
    return RVItemText::On(parent.Button(std::move(name), Role::video, caption, std::move(action)), true);
}
