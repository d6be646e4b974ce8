#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <span>
#include <vector>

namespace Simulation {

/// Every collider's geometry: the points within `margin` of the convex hull of `core`. One point makes a sphere and
/// two a capsule. A polyhedron's core is shrunk by the margin, so that only its edges are rounded and blocks that
/// touch do not push each other apart.
struct Hull {
    struct Face {
        Vector3 normal;
        float offset;
    };

    std::vector<Vector3> core;  ///< Relative to `center`. Empty for the ground plane.
    std::vector<Face> faces;    ///< Of the full-size polyhedron, relative to `center`.
    Vector3 center;             ///< The centre of mass, in the node's space.
    Vector3 halfSize;
    float margin = 0;

    bool isGround() const { return core.empty(); }
    bool isRound() const { return faces.empty(); }

    static std::shared_ptr<const Hull> Box(Vector3 size, Vector3 center);
    static std::shared_ptr<const Hull> Capsule(float radius, float height, Vector3 center);
    static std::shared_ptr<const Hull> Around(std::span<const Vector3> points);
};

}  // namespace Simulation
