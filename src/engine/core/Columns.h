#pragma once

#include "engine/core/Math.h"

#include <cstring>

/// A turn and a shift with each column in a vector register, for the loops that move many points at a time.
class Columns {
public:
    using Lanes = float __attribute__((vector_size(16)));  ///< x, y, z and a spare lane.

    Columns(const glm::mat3& turn, Vector3 shift)
        : x{turn[0].x, turn[0].y, turn[0].z, 0}, y{turn[1].x, turn[1].y, turn[1].z, 0},
          z{turn[2].x, turn[2].y, turn[2].z, 0}, o{shift.x, shift.y, shift.z, 0} {}

    Lanes operator*(const Vector3& point) const { return x * point.x + y * point.y + z * point.z + o; }
    void Apply(const Vector3& point, Vector3& out) const {
        const Lanes moved = *this * point;
        out = {moved[0], moved[1], moved[2]};
    }
    /// Writes the spare lane too, over whatever follows `out`: only for a field that is written again next.
    void ApplyOver(const Vector3& point, Vector3& out) const {
        const Lanes moved = *this * point;
        std::memcpy(static_cast<void*>(&out), &moved, sizeof moved);
    }

    static Lanes Min(Lanes a, Lanes b) { return a < b ? a : b; }
    static Lanes Max(Lanes a, Lanes b) { return a > b ? a : b; }

private:
    Lanes x, y, z, o;
};
