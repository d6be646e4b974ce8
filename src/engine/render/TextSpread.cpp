#include "engine/render/TextSpread.h"

#include <vector>

namespace {

/// Slides `rect` into `area` when it fits there; otherwise leaves it where it is.
Rect Inside(Rect rect, const Rect& area) {
    const Vector2 size = rect.size();
    if (size.x > area.size().x || size.y > area.size().y) return rect;
    const Vector2 min = glm::clamp(rect.min, area.min, area.max - size);
    return {min, min + size};
}

bool Within(const Rect& rect, const Rect& area) {
    return rect.min.x >= area.min.x && rect.min.y >= area.min.y && rect.max.x <= area.max.x && rect.max.y <= area.max.y;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

}  // namespace

void TextSpread::Arrange(std::span<Item> items, const Rect& area, std::span<const Rect> keepOut) {
    std::vector<Rect> taken;
    Arrange(items, area, keepOut, taken);
}

void TextSpread::Arrange(std::span<Item> items, const Rect& area, std::span<const Rect> keepOut,
                         std::vector<Rect>& taken) {
    taken.assign(keepOut.begin(), keepOut.end());
    const auto clear = [&](const Rect& rect) {
        if (!Within(rect, area)) return false;
        const Rect spaced = Grown(rect, gap);
        return std::ranges::none_of(taken, [&](const Rect& other) { return spaced.Overlaps(other); });
    };
    // Rings of spots, nearest first, up to a third of the screen away: further, a number would no longer point at
    // what was hit.
    constexpr int directions = 12;
    const float reach = area.size().y / 3;

    for (Item& item : items) {
        std::optional<Rect> spot;
        const Rect kept = {item.natural.min + item.shift, item.natural.max + item.shift};
        if (item.kept && clear(kept)) spot = kept;
        const float step = std::max(6.0f, item.natural.size().y * 0.35f);
        for (float distance = 0; !spot && distance <= reach; distance += step) {
            for (int i = 0; i < (distance > 0 ? directions : 1) && !spot; ++i) {
                // Upwards first, where a rising number is going anyway.
                const float angle = pi / 2 + 2 * pi * float((i + 1) / 2) / directions * (i % 2 ? 1.0f : -1.0f);
                const Vector2 offset = distance * Vector2{std::cos(angle), std::sin(angle)};
                const Rect moved = Inside({item.natural.min + offset, item.natural.max + offset}, area);
                if (clear(moved)) spot = moved;
            }
        }
        item.kept = spot.has_value();
        if (!spot) continue;
        item.shift = spot->min - item.natural.min;
        taken.push_back(*spot);
    }
}
