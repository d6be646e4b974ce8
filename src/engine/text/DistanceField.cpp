/*
 * Finds the points where the shape's edge crosses between neighbouring pixels, and lets each lower
 * the squared distances of the field's pixels around it. A last pass takes the roots, adds the
 * sign and packs the result into bytes.
 */
#include "engine/text/DistanceField.h"

std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, Vector2Int size, int reduction, int spread) {
    const Vector2Int fieldSize = size / reduction;
    const auto reach = float(spread * reduction);
    // Starting at the full reach caps the distances, so the bytes computed at the end stay within
    // 0 to 255.
    std::vector<float> nearest(size_t(fieldSize.x * fieldSize.y), reach * reach);  // Squared, in the picture's pixels.

    // Every edge point lowers the distances of the field's pixels within reach of it.
    const auto addEdgePoint = [&](Vector2 point) {
        const Vector2Int middle = point / float(reduction);
        const Vector2Int from = glm::max(middle - spread, 0), to = glm::min(middle + spread + 1, fieldSize);
        // The centre of the field's first pixel, as seen from the point. For a reduction of 3 the
        // centres lie on picture pixels 1, 4, 7 and so on.
        const Vector2 first = Vector2(float(reduction / 2)) - point;
        for (int y = from.y; y < to.y; ++y) {
            float* row = &nearest[size_t(y * fieldSize.x)];
            const float dy = first.y + float(y * reduction);
            for (int x = from.x; x < to.x; ++x) {
                const float dx = first.x + float(x * reduction);
                row[x] = std::min(row[x], dx * dx + dy * dy);
            }
        }
    };

    // The edge lies where coverage passes one half between two neighbours.
    const auto depthAt = [&](Vector2Int p) { return float(coverage[size_t(p.y * size.x + p.x)]) - 127.5f; };
    for (Vector2Int p; p.y + 1 < size.y; ++p.y) {
        for (p.x = 0; p.x + 1 < size.x; ++p.x) {
            for (const Vector2Int& step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
                const float here = depthAt(p), there = depthAt(p + step);
                // Coverage 200 beside 100 gives depths 72.5 and -27.5, so the edge lies 72.5 / 100
                // = 0.725 of the way.
                if (here * there < 0) addEdgePoint(Vector2(p) + Vector2(step) * (here / (here - there)));
            }
        }
    }

    std::vector<uint8_t> field;
    field.reserve(nearest.size());
    for (Vector2Int p; p.y < fieldSize.y; ++p.y) {
        for (p.x = 0; p.x < fieldSize.x; ++p.x) {
            const float distance =
                std::copysign(std::sqrt(nearest[field.size()]), depthAt(p * reduction + reduction / 2));
            // A distance of reach gives 255.49 and so 255, 0 gives 127, and -reach gives 0.
            field.push_back(uint8_t(127.5f + 127.5f * distance / reach + 0.49f));
        }
    }
    return field;
}
