/*
 * Builds the path's scroll list with a rail drawn behind it, adds the items and lays them out. The
 * rail is worked out from the scroll position and `lineCur`, so it follows the walk without
 * widgets of its own. `LayOutPath` sets the `focusOffset` that the scrolling goes by.
 */
#include "engine/draw/DrawList.h"
#include "ui/frame/ViewportOptimizer.h"
#include "ui/home/MenuHomeProgress.h"
#include "ui/home/ProgressItem.h"
#include "ui/kit/Kit.h"

namespace {

constexpr Insets pathRoom{250, 318, 250, 580};  ///< What the hub leaves free.
constexpr float focusShare = 0.29f;             ///< Of the viewport, from its top. The stage's reward fits below.
constexpr float railWidth = 34, railFade = 70;

/// An upright stripe between two heights, which fades out towards the ends of `view`.
void DrawRail(DrawList& list, const Rect& view, float bottom, float top, float width, Color color) {
    // Full strength from 70 units inside either end; at 35 it is half.
    const auto shade = [&](float y) {
        return color.WithAlpha(Clamp01(std::min(y - view.min.y, view.max.y - y) / railFade));
    };
    const std::array stops{view.min.y, view.min.y + railFade, view.max.y - railFade, view.max.y};
    for (size_t i = 1; i < stops.size(); ++i) {
        // Neighbouring spans overlap by 1, so that no seam shows where they meet.
        const float from = std::max(stops[i - 1], bottom), to = std::min(stops[i] + 1, top);
        if (from < to) list.Box({{-width / 2, from}, {width / 2, to}}, {.fill = {shade(to), shade(from)}});
    }
}

}  // namespace

void MenuHomeProgress::Build() {
    Widget screen = MenuCanvas::Page(node(), MenuLayer::page, Backdrop::town);
    const auto rail = [this](DrawList& list, const Rect& view) {
        if (progressItems.empty()) return;
        // The height of depth 0, from which depths count down. In a view from 0 to 1000 with the
        // focus at 290 and `lineCur` at 900, the content is scrolled by 610, so this is 1610 and
        // the line ends at 710, which is 290 below the top.
        const float origin = view.max.y + rectContentPanel->anchoredPosition().y;
        const float first = origin - progressItems.front()->depth(), last = origin - progressItems.back()->depth();
        const float inner = railWidth - 2 * Theme::outline;
        DrawRail(list, view, last, first, railWidth, Theme::ink);
        DrawRail(list, view, last, origin - lineCur, inner, Theme::track);
        DrawRail(list, view, origin - lineCur, first, inner, Theme::TonesOf(Role::confirm).top);
    };
    screen.Draw(rail, "Rail").Fill(pathRoom);

    Widget list = screen.List("Path", 0).Fill(pathRoom).Bind(scrollRect);
    viewportOptimizer = list.Add<ViewportOptimizer>();
    rectContentPanel = list.content();
}

ProgressItem& MenuHomeProgress::AddItem(int stage, int level, ProgressType type) {
    ProgressItem& item = ProgressItem::Build(Widget(rectContentPanel->node()), scrollRect->rect(), type);
    item.PrepareProgress(stage, level, type);
    return item;
}

void MenuHomeProgress::LayOutPath() {
    // The viewport's size has to be settled before the focus is taken from it.
    RectTransform::Of(node()).LayOut();
    focusOffset = scrollRect->rect().size().y * focusShare;
    // With the focus at 290 and a first item 120 high, the padding is 230 and the item's middle
    // lands on 290.
    const float firstHalf = RectTransform::Of(progressItems.front()->node()).size().y / 2;
    Widget(rectContentPanel->node()).Padding({0, focusOffset - firstHalf, 0, Theme::gap});
    rectContentPanel->LayOut();
}
