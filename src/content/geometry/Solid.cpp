/*
 * Builds convex solids and tests, measures and cuts them. Most of the makers end in Loft, and Loft
 * and Ball send their faces through AddFace, which turns them outwards. Volume, Contains, Overlaps
 * and Clip depend on those outward normals and on a closed, convex body. Clip keeps the body
 * closed by adding a cap where it cut.
 */
#include "content/geometry/Solid.h"

#include <limits>

namespace {

constexpr float far = std::numeric_limits<float>::max();

void AddFace(Solid& solid, std::vector<Vector3> corners, Vector3 inside) {
    // Outwards is taken as the way from a point inside to the middle of the face, so callers may
    // list corners in either direction round.
    const Vector3 outward = Facet{corners}.center() - inside;
    Facet face = Facet::Facing(std::move(corners), outward);
    // Faces without area are dropped here, which is what lets an end of a loft shrink to a line or
    // a point.
    if (!face.empty()) solid.faces.push_back(std::move(face));
}

std::array<Vector3, 4> Corners(const Rect& r, float y) {
    return {{{r.min.x, y, r.min.y}, {r.max.x, y, r.min.y}, {r.max.x, y, r.max.y}, {r.min.x, y, r.max.y}}};
}

std::vector<Vector3> Ring(int sides, float radius, float y) {
    std::vector<Vector3> ring;
    // Pushes the corners out so that the middles of the sides lie at the radius: with 4 sides and
    // a radius of 1 they lie at 1.414.
    const float reach = radius / std::cos(pi / float(sides));
    for (int i = 0; i < sides; ++i) {
        // The odd multiples start half a step round. With 4 sides the first and last corners are
        // (1, -1) and (-1, -1) in x and z, which puts a flat side towards -z.
        const float angle = pi * float(2 * i + 1) / float(sides);
        ring.emplace_back(reach * std::sin(angle), y, -reach * std::cos(angle));
    }
    return ring;
}

/// The lowest and highest reach along `axis`.
Vector2 Shadow(const Solid& solid, Vector3 axis) {
    // Starts inside out, so that the first corner sets both ends.
    Vector2 range{far, -far};
    for (const Facet& face : solid.faces) {
        for (Vector3 corner : face.corners) {
            const float along = glm::dot(corner, axis);
            range = {std::min(range.x, along), std::max(range.y, along)};
        }
    }
    return range;
}

std::vector<Vector3> Edges(const Solid& solid) {
    std::vector<Vector3> edges;
    for (const Facet& face : solid.faces) {
        for (size_t i = 1; i < face.corners.size(); ++i) edges.push_back(face.corners[i] - face.corners[i - 1]);
    }
    return edges;
}

}  // namespace

Solid Solid::Loft(std::span<const Vector3> from, std::span<const Vector3> to) {
    const Facet first{{from.begin(), from.end()}}, last{{to.begin(), to.end()}};
    const Vector3 inside = (first.center() + last.center()) / 2.0f;
    Solid solid;
    for (size_t i = 0; i < from.size(); ++i) {
        const size_t next = (i + 1) % from.size();
        // Corner i joins corner i, so both outlines need the same number of corners in the same
        // order. If `to` is a single point repeated, the sides become triangles and the last face
        // disappears, which leaves a pyramid.
        AddFace(solid, {from[i], from[next], to[next], to[i]}, inside);
    }
    AddFace(solid, first.corners, inside);
    AddFace(solid, last.corners, inside);
    return solid;
}

Solid Solid::Taper(const Rect& bottom, float low, const Rect& top, float high) {
    return Loft(Corners(bottom, low), Corners(top, high));
}

Solid Solid::Box(const Bounds& box) {
    // The plan's y holds the world's z.
    const Rect plan{{box.min.x, box.min.z}, {box.max.x, box.max.z}};
    return Taper(plan, box.min.y, plan, box.max.y);
}

Solid Solid::Drum(int sides, float bottomRadius, float low, float topRadius, float high) {
    return Loft(Ring(sides, bottomRadius, low), Ring(sides, topRadius, high));
}

Solid Solid::Prism(std::span<const Vector2> outline, float front, float back) {
    std::vector<Vector3> from, to;
    for (Vector2 point : outline) {
        from.emplace_back(point, front);
        to.emplace_back(point, back);
    }
    return Loft(from, to);
}

Solid Solid::Ball(Vector3 radii, bool fine) {
    Solid ball;
    // The corners are stretched before the face is made, so the normals fit the ellipsoid and not
    // the unit ball.
    const auto add = [&](Vector3 a, Vector3 b, Vector3 c) { AddFace(ball, {a * radii, b * radii, c * radii}, {}); };
    const auto triangle = [&](Vector3 a, Vector3 b, Vector3 c) {
        if (!fine) return add(a, b, c);
        // The middles of the edges are pushed out onto the unit ball, and one triangle becomes
        // four.
        const Vector3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
        add(a, ab, ca), add(b, bc, ab), add(c, ca, bc), add(ab, bc, ca);
    };
    // An icosahedron: two poles, and ten corners that zigzag around the equator.
    const auto belt = [](int i) {
        // Corners stand 36 degrees apart, even ones above the equator and odd ones below. Indices
        // 10 and 11 wrap round to 0 and 1, for which the count has to be even.
        return Normalized({std::sin(pi * float(i) / 5), i % 2 ? -0.5f : 0.5f, std::cos(pi * float(i) / 5)});
    };
    for (int i = 0; i < 10; ++i) {
        triangle(belt(i), belt(i + 1), belt(i + 2));
        // Corners i and i + 2 are at the same height, so they close a triangle with the pole on
        // their side. Ten of these and ten from the belt make 20.
        triangle(belt(i), belt(i + 2), i % 2 ? -Axis::up : Axis::up);
    }
    return ball;
}

float Solid::volume() const {
    float sum = 0;
    // Adds up pyramids from the origin to each face; faces that look back at the origin count as
    // negative. A cube of side 2 around x = 2 gives 12 - 4 + 16 = 24, a third of which is 8.
    for (const Facet& face : faces) sum += face.area() * face.plane().offset;
    return sum / 3;
}

Bounds Solid::bounds() const {
    Bounds box{Vector3{far}, Vector3{-far}};
    for (const Facet& face : faces) {
        for (Vector3 corner : face.corners) box.Include(corner);
    }
    return box;
}

bool Solid::Contains(Vector3 point) const {
    // Points on a face count as inside. A solid without faces contains any point.
    return std::ranges::all_of(faces, [&](const Facet& face) { return face.plane().Distance(point) <= 0; });
}

bool Solid::Overlaps(const Solid& other, float depth) const {
    const auto separates = [&](Vector3 axis) {
        const Vector2 a = Shadow(*this, axis), b = Shadow(other, axis);
        // Ranges of 0 to 5 and 4 to 9 overlap by 1, so a depth of 1 already counts as apart. A
        // zero axis, as from parallel edges, proves nothing.
        return axis != Vector3{} && std::min(a.y - b.x, b.y - a.x) <= depth;
    };
    const auto faceSeparates = [&](const Facet& face) { return separates(face.normal); };
    if (std::ranges::any_of(faces, faceSeparates) || std::ranges::any_of(other.faces, faceSeparates)) return false;
    const std::vector<Vector3> theirs = Edges(other);
    for (Vector3 edge : Edges(*this)) {
        for (Vector3 their : theirs) {
            // Two convex bodies can be apart with no face normal to show it, when edge passes
            // edge, so the pairs of edges have to be tried too.
            if (separates(Normalized(glm::cross(edge, their)))) return false;
        }
    }
    return true;
}

Solid& Solid::Clip(const Plane& plane, Exposure cut) {
    const Vector2 reach = Shadow(*this, plane.normal) - plane.offset;
    // The reach is measured from the plane. If less than 0.01 would be left behind it, the whole
    // solid goes; if less than 0.01 sticks out, the next line leaves it as it is. So no sliver is
    // cut.
    if (reach.x > -5 * Facet::tolerance) faces.clear();
    if (faces.empty() || reach.y < 5 * Facet::tolerance) return *this;

    Facet cap;
    for (Facet& face : faces) {
        face.Clip(plane);
        for (Vector3 corner : face.corners) {
            // The trimmed faces have corners on the plane just where the cap needs them.
            // Neighbouring faces share these, so they turn up more than once.
            if (plane.Distance(corner) >= -Facet::tolerance) cap.corners.push_back(corner);
        }
    }
    std::erase_if(faces, [](const Facet& face) { return face.empty(); });

    const Vector3 middle = cap.center(), u = cap.corners[0] - middle, v = glm::cross(plane.normal, u);
    // Sorts by angle around the middle, which gives a convex outline and brings repeated corners
    // side by side, where Facing can drop them.
    std::ranges::sort(cap.corners, {},
                      [&](Vector3 p) { return std::atan2(glm::dot(p - middle, v), glm::dot(p - middle, u)); });
    cap = Facet::Facing(std::move(cap.corners), plane.normal);
    // The cap has no paint yet; that is left to the caller.
    cap.exposure = cut;
    if (!cap.empty()) faces.push_back(std::move(cap));
    return *this;
}

Solid& Solid::Expose(Vector3 direction, Exposure exposure) {
    for (Facet& face : faces) {
        // Allows about 2.5 degrees of deviation, provided that the direction has unit length.
        if (glm::dot(face.normal, direction) > 0.999f) face.exposure = exposure;
    }
    return *this;
}

Solid& Solid::Transform(Vector3 shift, Quaternion rotation, float scale) {
    for (Facet& face : faces) face.Transform(shift, rotation, scale);
    return *this;
}
