#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstring>

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& toClip = {}) {
        const Matrix4 rows = glm::transpose(toClip);
        for (int lane = 0; lane < 8; ++lane) {
            // The two spare lanes test the first two planes again.
            const int i = lane % 6;
            const Vector4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
            Four& four = fours[size_t(lane / 4)];
            const int at = lane % 4;
            four.x[at] = plane.x;
            four.y[at] = plane.y;
            four.z[at] = plane.z;
            four.w[at] = plane.w;
            four.reachX[at] = std::abs(plane.x);
            four.reachY[at] = std::abs(plane.y);
            four.reachZ[at] = std::abs(plane.z);
        }
    }

    /// May also be true for a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        // Four planes at a time, each summed in the order of a dot product of its own.
        const Vector3 center = box.center(), extents = box.extents();
        int inside[4];
        for (const Four& four : fours) {
            const Lanes toCenter = four.x * center.x + four.y * center.y + four.z * center.z;
            const Lanes reach = four.reachX * extents.x + four.reachY * extents.y + four.reachZ * extents.z;
            const auto touches = toCenter + reach + four.w >= Lanes{};
            std::memcpy(inside, &touches, sizeof inside);
            if (!(inside[0] & inside[1] & inside[2] & inside[3])) return false;
        }
        return true;
    }

private:
    using Lanes = float __attribute__((vector_size(16)));
    struct Four {
        Lanes x, y, z, w, reachX, reachY, reachZ;
    };

    std::array<Four, 2> fours;
};
