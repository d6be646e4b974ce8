#include "ui/home/MenuHelp.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/frame/HighlightItem.h"

void MenuHelp::ShowHelp(HelpType type, RectTransform& rectPos, Vector3 offset, std::string_view tip) {
    Open();
    Marker& marker = markers[int(type)];
    marker.follow = rectPos;
    marker.offset = offset;
    if (marker.tip && !tip.empty()) marker.tip->SetTerm(tip);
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
        if (marker.follow && marker.follow->node().activeInScene()) {
            marker.highlight->ShowHighlight(marker.follow->node().position() + marker.offset * uiAnim->GetScale());
        } else {
            marker.highlight->HideHighlight();
        }
    }
}
