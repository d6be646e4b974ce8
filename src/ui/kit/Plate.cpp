/*
 * Paints a slab in layers: shadow, lip, face, inlay and gloss, all but the face optional.
 * `Plate::Draw` works out the face's rectangle once, and the inlay and `DrawGloss` are fitted to
 * it, so they follow a change of outline or lip.
 */
#include "ui/kit/Plate.h"

#include "engine/draw/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace {

void DrawGloss(DrawList& list, const Rect& face, float radius) {
    const Vector2 size = face.size();
    // True only for a round face about as wide as high; a long pill does not count. A disc narrows
    // towards its top, so its gloss needs wider margins.
    const bool disc = radius >= std::max(size.x, size.y) / 2;
    const float inset = std::min(10.0f, size.y * 0.12f), side = disc ? size.x * 0.17f : inset;
    const float top = face.max.y - inset * 0.6f, height = std::min(size.y * 0.42f, 76.0f);
    const Rect band{{face.min.x + side, top - height}, {face.max.x - side, top}};
    list.Box(band, {.fill = Theme::gloss, .radii = std::max(radius - inset, 4.0f)});
    if (disc || size.y < 56) return;

    const DrawList::Scope scope(list);
    const float scale = std::min(size.y / 108, 1.0f), corner = std::min(radius, 44.0f) * 0.42f + 6 * scale;
    const Vector2 place{band.min.x + corner, band.max.y - corner * 0.8f};
    list.state.transform = list.state.transform * Transform2D::From(place, 32, Vector2{1, 0.55f} * scale);
    list.Circle({}, 12, Theme::glint);
}

}  // namespace

void Plate::Draw(DrawList& list, const Rect& area) const {
    // The area is tested with the shadow's drop added, so a plate just out of view still casts its
    // shadow into it.
    if (!list.IsVisible(Insets{-Theme::shadowDrop}.Inside(area))) return;
    const Vector2 drop{0, Theme::shadowDrop};
    if (shadow) list.Box({area.min - drop, area.max - drop}, {.fill = Theme::shadow, .radii = radius});

    const Outline edge{outline, Theme::ink};
    const float innerRadius = std::max(radius - outline, 0.0f);
    // A round face that is only lower, and not also narrower, would bulge over the outline.
    const float side = outline + (radius >= area.size().y / 2 ? lipHeight / 2 : 0);
    const Rect top = Insets{side, outline, side, outline + lipHeight}.Inside(area);
    if (lipHeight > 0) {
        // The lip's colour fills the whole area, and the face then covers all but the outline and
        // the strip at the bottom.
        list.Box(area, {.fill = lip, .radii = radius, .outline = edge});
        list.Box(top, {.fill = face, .radii = innerRadius});
    } else {
        list.Box(area, {.fill = face, .radii = radius, .outline = edge});
    }
    if (inlay) {
        constexpr float rim = 4;
        const float frame = Theme::popupFrame - rim;
        list.Box(Insets{frame}.Inside(top),
                 {.fill = *inlay, .radii = innerRadius - frame + rim, .outline = {rim, lip}});
    }
    if (gloss) DrawGloss(list, top, innerRadius);
}
