#pragma once

#include "engine/core/Math.h"

#include <array>

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& toClip = {}) {
        const Matrix4 rows = glm::transpose(toClip);
        for (int i = 0; i < 6; ++i) planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    }

    /// May also be true for a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        const Vector3 center = box.center(), extents = box.extents();
        return std::ranges::all_of(planes, [&](const Vector4& plane) {
            return glm::dot(Vector3{plane}, center) + glm::dot(glm::abs(Vector3{plane}), extents) + plane.w >= 0;
        });
    }

private:
    std::array<Vector4, 6> planes;
};
