/*
 * Builds the immutable hulls that fixtures share: boxes, capsules and convex hulls around points.
 * Each builder settles the margin first, because the core is drawn in by it. `Around` has Bullet
 * shrink the hull, then takes corners, centre and faces from the result in that order, and falls
 * back to `Box` when the points enclose no usable solid.
 */
#include "engine/physics/bullet/Hull.h"

#include "engine/physics/bullet/Convert.h"

#include <LinearMath/btConvexHullComputer.h>

namespace Simulation {
namespace {

/// Overlaps shallower than the margins are solved by a much cheaper algorithm than deeper ones.
constexpr float widestMargin = 0.4f;
constexpr float marginShare = 0.3f;  ///< At most this much of the way from the nearest face to the centre.

void AddFaces(Hull& hull, const btConvexHullComputer& solid) {
    for (int i = 0; i < solid.faces.size(); ++i) {
        const btConvexHullComputer::Edge* first = &solid.edges[solid.faces[i]];
        const Vector3 corner = FromBullet(solid.vertices[first->getSourceVertex()]) - hull.center;
        Vector3 area;
        for (auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
            // Triangles fanned out from `corner` add up to a vector along the face's normal, twice
            // as long as its area.
            area += glm::cross(FromBullet(solid.vertices[edge->getSourceVertex()]) - hull.center - corner,
                               FromBullet(solid.vertices[edge->getTargetVertex()]) - hull.center - corner);
        }
        if (glm::length(area) < 1e-3f * glm::dot(hull.halfSize, hull.halfSize)) continue;  // A sliver.
        // Outward is away from the centre, so `hull.center` must already be set and lie inside the
        // solid.
        const Vector3 normal = glm::normalize(glm::dot(area, corner) < 0 ? -area : area);
        // The solid's faces were moved inwards by the margin; adding it puts the plane back at
        // full size.
        hull.faces.push_back({normal, glm::dot(normal, corner) + hull.margin});
    }
}

/// Shrinking splits a corner where more than three faces meet into several that lie close together.
void AddCorners(Hull& hull, const btConvexHullComputer& solid) {
    for (int i = 0; i < solid.vertices.size(); ++i) {
        const Vector3 corner = FromBullet(solid.vertices[i]) - hull.center;
        const auto near = [&](Vector3 other) { return glm::distance(corner, other) < hull.margin * 0.2f; };
        if (std::ranges::none_of(hull.core, near)) hull.core.push_back(corner);
    }
}

}  // namespace

std::shared_ptr<const Hull> Hull::Box(Vector3 size, Vector3 center) {
    Hull hull{.center = center, .halfSize = glm::max(size * 0.5f, 0.01f)};
    // For a size of (4, 2, 1) the smallest half-size is 0.5, so the margin is 0.15 and the core
    // reaches 1.85 in x.
    hull.margin = std::min(widestMargin, marginShare * std::min({hull.halfSize.x, hull.halfSize.y, hull.halfSize.z}));
    hull.core.reserve(8);
    hull.faces.reserve(6);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of `i` choose the signs of x, y and z.
        hull.core.push_back((hull.halfSize - hull.margin) * Vector3{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1});
    }
    for (Vector3 axis : {Axis::right, Axis::up, Axis::forward}) {
        for (float side : {-1.f, 1.f}) hull.faces.push_back({axis * side, glm::dot(axis, hull.halfSize)});
    }
    return std::make_shared<Hull>(std::move(hull));
}

std::shared_ptr<const Hull> Hull::Capsule(float radius, float height, Vector3 center) {
    // The height includes both caps. A radius of 1 and a height of 4 put the core's ends at 1 and
    // -1; a height of 2 or less leaves one point, a sphere.
    const float reach = std::max(0.f, height / 2 - radius);
    Hull hull{.core = {Axis::up * reach}, .center = center, .halfSize = {radius, radius + reach, radius}};
    hull.margin = radius;
    if (reach > 0) hull.core.push_back(Axis::up * -reach);
    return std::make_shared<Hull>(std::move(hull));
}

std::shared_ptr<const Hull> Hull::Around(std::span<const Vector3> points) {
    // Box raises every half-size to at least 0.01, so even this hull has some volume.
    if (points.empty()) return Box({}, {});
    Bounds box{points[0], points[0]};
    std::vector<Vector3> distinct;
    for (Vector3 point : points) {
        box.Include(point);
        if (std::ranges::find(distinct, point) == distinct.end()) distinct.push_back(point);
    }

    btConvexHullComputer solid;
    Hull hull{.halfSize = box.extents()};
    // Returns how far the faces really moved, which the clamp may hold below `widestMargin`. It is
    // not positive if the points could not be shrunk, as when they are flat.
    hull.margin = solid.compute(&distinct[0].x, sizeof(Vector3), int(distinct.size()), widestMargin, marginShare);
    if (hull.margin <= 0 || solid.faces.size() < 4) return Box(box.size(), box.center());

    // The mean of the corners is inside the hull, and near enough to the true centre for debris.
    AddCorners(hull, solid);
    // The corners are still in the node's space here. They are made relative only once the mean is
    // complete.
    for (Vector3 corner : hull.core) hull.center += corner / float(hull.core.size());
    for (Vector3& corner : hull.core) corner -= hull.center;
    AddFaces(hull, solid);
    // Slivers have been left out, so the faces are counted again: fewer than four cannot close a
    // solid.
    return hull.faces.size() < 4 ? Box(box.size(), box.center()) : std::make_shared<Hull>(std::move(hull));
}

}  // namespace Simulation
