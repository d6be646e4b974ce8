/*
 * Paints the ground behind a screen: a fill for each look but none, clouds on page and event, and
 * rays with a glow on celebration, event and sky.
 */
#include "ui/kit/Backdrop.h"

#include "ui/kit/Ornaments.h"

Backdrop::Backdrop(Look look) : look(look) {
    takesTaps = look != none;
}

namespace {

constexpr Vector2 cloudPitch{540, 620};  ///< Units between clouds, across and up.
constexpr float cloudTint = 0.06f;       ///< Of the way to white.

}  // namespace

void Backdrop::Clouds(DrawList& list, const Rect& area, const Fill& fill) {
    // Counted from the middle, so that a wide window only adds clouds at its sides.
    const Vector2 middle = area.center();
    // For an area of 1080 by 1920 both come to 2, which makes five rows of five clouds. The extra
    // one covers the edges.
    const int across = int(area.size().x / cloudPitch.x / 2) + 1, up = int(area.size().y / cloudPitch.y / 2) + 1;
    for (int row = -up; row <= up; ++row) {
        for (int column = -across; column <= across; ++column) {
            const int index = row * 7 + column;
            const Vector2 foot =
                middle + Vector2{(float(column) + 0.5f * float(row & 1) + 0.3f * Ornaments::Scatter(index)),
                                 float(row) + 0.25f * Ornaments::Scatter(index + 3)} *
                             cloudPitch;
            // The cloud takes the colour of the gradient at its foot, a little lighter. Rows can
            // begin outside the area, hence the clamp.
            const float height = std::clamp((foot.y - area.min.y) / area.size().y, 0.0f, 1.0f);
            const Color color = fill.bottom.Mixed(fill.top, height).Mixed(Theme::white, cloudTint);
            Ornaments::Cloud(list, foot, 80 + 50 * Ornaments::Scatter(index + 5), color);
        }
    }
}

void Backdrop::Draw(DrawList& list, const Rect& area) {
    if (look == none) return;
    // Indexed by look, so the order must match that enum.
    constexpr Fill fills[] = {Theme::clear, Theme::popupDim,  Theme::popupDim, Theme::townTint,
                              Theme::page,  Theme::eventPage, Theme::sky};
    // A little beyond the edges, which are soft.
    list.Box(Insets{-2}.Inside(area), {.fill = fills[look]});
    if (look == page || look == event) Clouds(list, area, fills[look]);
    if (look != celebration && look != event && look != sky) return;

    list.ClipTo(area);
    const Vector2 center{area.center().x, Lerp(area.min.y, area.max.y, raysHeight)};
    Ornaments::Rays(list, center, area.size().y * 0.62f, Theme::white.WithAlpha(look == sky ? 0.4f : 0.16f));
    list.Glow(center, area.size().y * 0.2f, Theme::white.WithAlpha(0.18f));
}
