/*
 * Finds in one pass the largest opaque upright rectangle of a list and how much the screen-filling
 * ones let through; `Hides` then tests primitives against that rectangle. Its indices are
 * positions in the same list.
 */
#include "engine/draw/Veil.h"

namespace {

constexpr float slack = 0.45f;  ///< Pixels. A pixel is filled when its centre is covered.

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min + slack) && outer.Contains(inner.max - slack);
}

float Area(const Rect& rect) {
    return rect.size().x * rect.size().y;
}

}  // namespace

Veil::Veil(const DrawList& list, const Rect& screen) : screen(screen) {
    for (size_t i = 0; i < list.primitives().size(); ++i) {
        const DrawList::Primitive& primitive = list.primitives()[i];
        if (primitive.material != DrawList::Material::flat || primitive.vertexCount != 4) continue;
        const auto quad = list.vertices().subspan(primitive.firstVertex, 4);
        const bool upright = quad[1].position == Vector2{quad[2].position.x, quad[0].position.y} &&
                             quad[3].position == Vector2{quad[0].position.x, quad[2].position.y};
        if (!upright || quad[0].clipRadius > 0) continue;

        Rect filled = primitive.bounds;
        if (primitive.clipped) {
            const Vector2 center = quad[0].clip, half{quad[0].clip.z, quad[0].clip.w};
            filled = {glm::max(filled.min, center - half), glm::min(filled.max, center + half)};
        }
        // Opposite corners, so the fainter end of a vertical gradient counts.
        const uint32_t alpha = std::min(quad[0].color >> 24, quad[2].color >> 24);
        // Two backdrops of alpha 128 leave 127 / 255 squared, about 0.25.
        if (Covers(filled, screen)) share *= 1 - float(alpha) / 255;
        // On equal areas the later one wins, since it hides more of the list.
        if (alpha < 255 || Area(filled) < Area(cover)) continue;
        cover = filled;
        coverIndex = i;
    }
}

bool Veil::Hides(size_t index, const Rect& bounds) const {
    // Without a cover `coverIndex` stays 0, so nothing is hidden. Only the part of `bounds` on the
    // screen has to be covered.
    return index < coverIndex && Covers(cover, {glm::max(bounds.min, screen.min), glm::min(bounds.max, screen.max)});
}
