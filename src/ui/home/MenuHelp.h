#pragma once

#include "engine/core/Enum.h"
#include "ui/frame/MenuScreen.h"

class HighlightItem;
class TooltipItem;
class Widget;

enum class HelpType { leftHand, rightHand, leftTips, centerTips, rightTips };

/// The tutorial overlay of the home screens: hands and tips that stay pinned to what they point at. It takes no taps.
class MenuHelp : public MenuScreen, public SingleInstance<MenuHelp> {
public:
    /// `offset` is in canvas units, and `tip` a term. Several kinds can show at once.
    void ShowHelp(HelpType type, RectTransform& rectPos, Vector3 offset = {}, std::string_view tip = {});
    /// The layer that `Spotlight` needs, hidden.
    static Widget AddDimming(Widget screen, std::function<void()> onTap);
    /// Lifts `button` over `dimming`, its sibling, and points a hand and a tip at it, the tip `tipHeight` above it.
    void Spotlight(RectTransform& button, Node& dimming, bool onLeft, float tipHeight, std::string_view tip);
    void HideHelp();
    bool IsActive() const { return isShow; }
    /// What a hand points at, or null.
    RectTransform* HandTarget() const;

private:
    struct Marker {
        Ref<HighlightItem> highlight;
        Ref<Label> tip;
        Ref<TooltipItem> bubble;
        Ref<RectTransform> follow;
        Vector3 offset;
    };

    void Build() override;
    void OnLateFrame() override;
    /// On the screen. A tip that would cover the currency bar turns to hang below its element.
    Vector3 PlaceOf(const Marker& marker) const;

    std::array<Marker, enumCount<HelpType>> markers;
};
