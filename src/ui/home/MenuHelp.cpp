/*
 * Pins the tutorial's hands and tips to interface elements. `ShowHelp` records what a marker
 * follows, and `OnLateFrame` then places or hides its highlight frame by frame, so that it keeps
 * up with a moving target. `HideHelp` drops the targets as well, or the next `ShowHelp` would
 * bring old markers back beside the new one.
 */
#include "ui/home/MenuHelp.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/frame/HighlightItem.h"

namespace {

/// Hints lie above every popup, so they must give way when one covers what they point at.
bool IsInSight(RectTransform& target) {
    if (!target.node().activeInScene()) return false;
    const auto* screen = target.node().GetInParent<UIAnimation>();
    // What the ray meets at the target's middle decides: a hit outside the target's screen means
    // covered, while no hit, or a target without a screen, counts as in sight.
    const Element* hit = Interface::Instance->Raycast(target.worldRect().center());
    return !screen || !hit || hit->node().IsUnder(screen->node());
}

}  // namespace

void MenuHelp::ShowHelp(HelpType type, RectTransform& rectPos, Vector3 offset, std::string_view tip) {
    Open();
    Marker& marker = markers[int(type)];
    marker.follow = rectPos;
    marker.offset = offset;
    if (marker.tip && !tip.empty()) marker.tip->SetTerm(tip);
}

void MenuHelp::Spotlight(RectTransform& button, Node& dimming, bool onLeft, float tipHeight, std::string_view tip) {
    const int last = int(dimming.parent()->children().size());
    dimming.SetActive(true);
    // The dimming moves to the end first and the button after it, which leaves the button on top.
    dimming.SetSiblingIndex(last);
    button.node().SetSiblingIndex(last);
    HideHelp();
    ShowHelp(onLeft ? HelpType::leftHand : HelpType::rightHand, button);
    ShowHelp(onLeft ? HelpType::leftTips : HelpType::rightTips, button, {0, tipHeight, 0}, tip);
}

void MenuHelp::HideHelp() {
    if (!Close()) return;
    for (Marker& marker : markers) {
        marker.follow = nullptr;
        marker.highlight->HideHighlight();
    }
}

RectTransform* MenuHelp::HandTarget() const {
    RectTransform* left = markers[int(HelpType::leftHand)].follow;
    return left ? left : markers[int(HelpType::rightHand)].follow.get();
}

void MenuHelp::OnLateFrame() {
    if (!isShow) return;
    for (const Marker& marker : markers) {
        if (marker.follow && IsInSight(*marker.follow)) {
            marker.highlight->ShowHighlight(PlaceOf(marker));
        } else {
            marker.highlight->HideHighlight();
        }
    }
}
