#include "ui/kit/Backdrop.h"

#include "ui/kit/Ornaments.h"

Backdrop::Backdrop(Look look) : look(look) {
    takesTaps = look != none;
}

void Backdrop::Draw(DrawList& list, const Rect& area) {
    if (look == none) return;
    constexpr Fill fills[] = {Theme::clear, Theme::popupDim,  Theme::popupDim, Theme::townTint,
                              Theme::page,  Theme::eventPage, Theme::sky};
    // A little beyond the edges, which are soft.
    list.Box(Insets{-2}.Inside(area), {.fill = fills[look]});
    if (look != celebration && look != event && look != sky) return;

    list.ClipTo(area);
    const Vector2 center{area.center().x, Lerp(area.min.y, area.max.y, raysHeight)};
    Ornaments::Rays(list, center, area.size().y * 0.62f, Theme::white.WithAlpha(look == sky ? 0.4f : 0.16f));
    list.Glow(center, area.size().y * 0.2f, Theme::white.WithAlpha(0.18f));
}
