#include "engine/draw/Veil.h"

namespace {

constexpr float slack = 0.45f;  ///< Pixels. A pixel is filled when its centre is covered.

}  // namespace

Veil::Veil(const DrawList& list, const Rect& screen) {
    const auto covers = [&](const Rect& rect) {
        return rect.Contains(screen.min + slack) && rect.Contains(screen.max - slack);
    };
    for (size_t i = 0; i < list.primitives().size(); ++i) {
        const DrawList::Primitive& primitive = list.primitives()[i];
        if (primitive.material != DrawList::Material::flat || primitive.vertexCount != 4) continue;
        if (!covers(primitive.bounds)) continue;
        const auto quad = list.vertices().subspan(primitive.firstVertex, 4);
        const bool upright = quad[1].position == Vector2{quad[2].position.x, quad[0].position.y} &&
                             quad[3].position == Vector2{quad[0].position.x, quad[2].position.y};
        if (!upright || quad[0].clipRadius > 0) continue;

        const uint32_t alpha = std::min(quad[0].color >> 24, quad[2].color >> 24);
        showsThrough *= 1 - float(alpha) / 255;
        if (alpha == 255) firstSeen = i;
    }
}
