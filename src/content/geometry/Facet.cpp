/*
 * Builds flat convex polygons, measures them, cuts them and moves them. Facing sets the winding
 * and the normal that the other methods rely on, and Clip and Transform preserve both. A cut
 * changes only the corners, so a painted facet keeps its surface and frame.
 */
#include "content/geometry/Facet.h"

namespace {

/// Along the normal, and twice as long as the polygon's area.
Vector3 AreaVector(const std::vector<Vector3>& corners) {
    Vector3 sum;
    // Sums a fan of triangles around corner 0. A unit square gives a length of 2; with fewer than
    // three corners there is nothing to add, and so empty() holds.
    for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

void DropRepeats(std::vector<Vector3>& corners) {
    const auto same = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < Facet::tolerance; };
    // This compares neighbours in the list only; the loop after it handles the last corner meeting
    // the first.
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    while (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
}

}  // namespace

Facet Facet::Facing(std::vector<Vector3> corners, Vector3 outward) {
    DropRepeats(corners);
    if (glm::dot(AreaVector(corners), outward) < 0) std::ranges::reverse(corners);
    // Worked out anew, since reversing the corners turns the normal round.
    const Vector3 normal = Normalized(AreaVector(corners));
    return {std::move(corners), normal};
}

float Facet::area() const {
    return glm::length(AreaVector(corners)) / 2;
}

Vector3 Facet::center() const {
    Vector3 sum;
    for (Vector3 corner : corners) sum += corner;
    // The mean of the corners, not the centroid of the area. It needs at least one corner.
    return sum / float(corners.size());
}

Plane Facet::EdgePlane(size_t index) const {
    const Vector3 edge = corners[(index + 1) % corners.size()] - corners[index];
    // With an edge along +x and the normal along +z this gives -y, while the polygon lies towards
    // +y.
    return Plane::Through(corners[index], glm::cross(edge, normal));
}

void Facet::Paint(Surface paint) {
    surface = paint;
    frame = FaceFrame::Of(corners);
}

void Facet::Clip(const Plane& plane) {
    std::vector<Vector3> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3 from = corners[i], to = corners[(i + 1) % corners.size()];
        const float a = plane.Distance(from), b = plane.Distance(to);
        if (a <= tolerance) kept.push_back(from);
        // Only an edge that clearly crosses gets a new corner. With distances of -1 and 3 it lies
        // at -1 / -4 = 0.25 of the way.
        if (std::min(a, b) < -tolerance && std::max(a, b) > tolerance) kept.push_back(Lerp(from, to, a / (a - b)));
    }
    DropRepeats(kept);
    corners = std::move(kept);
}

void Facet::Transform(Vector3 shift, Quaternion rotation, float scale) {
    for (Vector3& corner : corners) corner = shift + rotation * (corner * scale);
    // The normal is only rotated, so the scale has to be positive.
    normal = rotation * normal;
    const Vector3 right = rotation * frame.right, up = rotation * frame.up;
    // The frame's corner is measured along right and up: a coordinate of 3, scaled by 2 and
    // shifted by 5 along that axis, becomes 11.
    frame = {normal, right, up, frame.corner * scale + Vector2{glm::dot(shift, right), glm::dot(shift, up)},
             frame.size * scale};
}
