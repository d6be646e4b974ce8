/*
 * Gathers the vertices and indices of solids until Build hands them to a new mesh. Shapes are
 * worked out in their own space: Push applies the current placement to each vertex, and Triangle
 * reverses the winding when that placement mirrors, so new shapes must add their geometry through
 * these two. Flat faces go through Polygon. Cylinders, cones, spheres, tori, rods and capsules are
 * profiles of (radius, height) points for Lathe, which makes faceted or smooth walls and closes
 * open ends.
 */
#include "engine/render/MeshBuilder.h"

#include <array>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/packing.hpp>

namespace {

constexpr float creaseCosine = 0.6f;  ///< A smooth profile keeps corners sharper than this.

/// The level direction of a lathe's corner.
Vector3 Spoke(int corner, int sides) {
    // The remainder makes corner number sides equal corner 0 to the last bit, so rings close
    // without a gap. The half step puts four corners at 45, 135, 225 and 315 degrees.
    const float angle = 2 * pi * (float(corner % sides) + 0.5f) / float(sides);
    return {std::cos(angle), 0, std::sin(angle)};
}

Vector3 Swept(Vector2 point, Vector3 spoke) {
    return spoke * point.x + Axis::up * point.y;
}

/// Adds points on a circle about (0, `height`), between two angles above the level.
void AddArc(std::vector<Vector2>& profile, float radius, float height, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, float(i) / float(steps));
        const float reach = std::cos(angle);
        // The cosine of a right angle is not exactly 0 in floats. Snapping it lets the lathe
        // recognise a point on the axis and leave out its empty triangles.
        profile.emplace_back(reach < 1e-4f ? 0 : reach * radius, height + std::sin(angle) * radius);
    }
}

using Facet = std::array<Vector3, 3>;

std::vector<Facet> Icosphere(int detail) {
    // Ten directions, by turns above and below the level. Indices up to 11 wrap round in Spoke,
    // and keep their side because 10 is even.
    auto ring = [](int i) { return glm::normalize(Spoke(i, 10) + Axis::up * (i % 2 ? -0.5f : 0.5f)); };
    std::vector<Facet> facets;
    for (int i = 0; i < 10; i += 2) {
        facets.push_back({Axis::up, ring(i + 2), ring(i)});
        facets.push_back({ring(i), ring(i + 2), ring(i + 1)});
        facets.push_back({ring(i + 1), ring(i + 2), ring(i + 3)});
        facets.push_back({-Axis::up, ring(i + 1), ring(i + 3)});
    }
    for (; detail > 0; --detail) {
        // The old facets are taken out first, so the loop can refill the list. Each gives four: 20
        // become 80, then 320.
        for (const auto& [a, b, c] : std::exchange(facets, {})) {
            const Vector3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
            facets.insert(facets.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
    }
    return facets;
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Surface value) {
    surface = value;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool value) {
    smooth = value;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vector3 position, Vector3 degrees, Vector3 scale) {
    // Scales first, then turns, then moves.
    return Placed(glm::scale(glm::translate(Matrix4{1}, position) * glm::mat4_cast(Euler(degrees)), scale));
}

MeshBuilder& MeshBuilder::Placed(const Matrix4& matrix) {
    placement = matrix;
    // The inverse transpose keeps normals upright on their faces under uneven scale. It needs a
    // matrix that can be inverted, so no axis may be scaled to 0.
    normalPlacement = glm::transpose(glm::inverse(glm::mat3{matrix}));
    mirrored = glm::determinant(glm::mat3{matrix}) < 0;
    return *this;
}

void MeshBuilder::Push(Vertex vertex) {
    vertex.position = placement * Vector4{vertex.position, 1};
    vertex.normal = Normalized(normalPlacement * vertex.normal);
    vertices.push_back(vertex);
}

void MeshBuilder::PushPainted(Vector3 position, Vector3 normal, Vector2 face, Vector2 faceSize) {
    Push({position, normal, face, faceSize, surface.color.Packed(), surface.pattern, surface.decal, surface.edges,
          surface.tinted});
}

void MeshBuilder::Triangle(size_t a, size_t b, size_t c) {
    if (mirrored) std::swap(b, c);
    indices.insert(indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vector3> points, const FaceFrame& frame) {
    const size_t first = vertices.size();
    for (const Vector3& point : points) PushPainted(point, frame.normal, frame.At(point), frame.size);
    // A fan from the first point, which is why the face must be convex: five points give (0, 1,
    // 2), (0, 2, 3) and (0, 3, 4). Fewer than three give no triangle.
    for (size_t i = 2; i < points.size(); ++i) Triangle(first, first + i - 1, first + i);
    return *this;
}

void MeshBuilder::Lid(std::span<const Vector3> points) {
    // Set aside for this one face and put back below, so later faces still get the decal.
    const Decal decal = std::exchange(surface.decal, Decal::none);
    Polygon(points);
    surface.decal = decal;
}

MeshBuilder& MeshBuilder::Box(Vector3 center, Vector3 size) {
    for (const Vector3& out : {-Axis::forward, Axis::right, Axis::forward, -Axis::right, Axis::up, -Axis::up}) {
        // Top and bottom need another up, since the cross product of parallel directions is zero.
        const Vector3 up = out.y == 0 ? Axis::up : Axis::forward, right = glm::cross(out, up);
        auto corner = [&](float x, float y) { return center + (out + right * x + up * y) * size * 0.5f; };
        const std::array face{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
        if (out.y == 0) {
            Polygon(face);
        } else {
            Lid(face);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vector3 center, Vector3 size, float radius) {
    // A sphere whose eight octants are pulled apart; the seams between them become the flat sides.
    constexpr int arc = 4, rows = 2 * arc + 2, columns = 4 * arc + 1;
    // The offset from the centre to each octant's own centre: side 1 with radius 0.2 gives 0.3. It
    // stops at 0 where the radius exceeds half the side.
    const Vector3 core = glm::max(size * 0.5f - radius, Vector3{0});
    const size_t first = vertices.size();
    for (int row = 0; row < rows; ++row) {
        // Steps 3 and 4 both have pitch 0 but belong to different halves; the strip between them
        // is the upright wall. Columns 3 and 4 do the same at yaw 90 degrees.
        const int step = std::clamp(row - 1, 0, 2 * arc - 1), half = step / arc;
        const float pitch = (float(step - half) / (arc - 1) - 1) * pi / 2;
        const bool pole = row == 0 || row == rows - 1;
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / arc % 4;
            const float yaw = (float(quarter) + float(column % arc) / (arc - 1)) * pi / 2;
            const Vector3 normal{std::cos(pitch) * std::cos(yaw), std::sin(pitch), std::cos(pitch) * std::sin(yaw)};
            Vector3 octant{quarter % 3 == 0 ? 1 : -1, half ? 1 : -1, quarter < 2 ? 1 : -1};
            // The first and last rows collapse onto the axis. The next row has the same pitch but
            // lies out at the core's corners, so the strip between is the flat bottom or top.
            if (pole) octant *= Axis::up;
            PushPainted(center + core * octant + normal * radius, normal,
                        {float(column) / (columns - 1), float(row) / (rows - 1)}, {2 * (size.x + size.z), size.y});
            if (row == 0 || column == 0) continue;
            const size_t here = first + size_t(row * columns + column), below = here - columns;
            Triangle(below - 1, here - 1, here);
            Triangle(below - 1, here, below);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Prism(Vector3 center, std::span<const Vector2> outline, float depth) {
    std::vector<Vector3> front, back;
    for (const Vector2& point : outline) front.push_back(center + Vector3{point, -depth / 2});
    // Either direction of outline ends up facing -z, on which the winding of the walls and the
    // back relies.
    if (FaceFrame::Of(front).normal.z > 0) std::ranges::reverse(front);
    const Vector3 through = Axis::forward * depth;
    for (size_t i = 0; i < front.size(); ++i) {
        const Vector3 a = front[i], b = front[(i + 1) % front.size()];
        Lid(std::array{a, a + through, b + through, b});
        // The back takes the points in reverse, because it is seen from the other side.
        back.push_back(front[front.size() - 1 - i] + through);
    }
    return Polygon(front).Polygon(back);
}

void MeshBuilder::Revolve(Vector3 base, std::span<const Vector2> profile, int sides) {
    if (smooth) return RevolveSmooth(base, profile, sides);
    std::vector<Vector3> face;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vector2 low = profile[i - 1], high = profile[i];
        for (int side = 0; side < sides; ++side) {
            const Vector3 left = Spoke(side, sides), right = Spoke(side + 1, sides);
            face = {base + Swept(low, left), base + Swept(high, left)};
            // A point on the axis is the same for both spokes, so it is added once and the face
            // becomes a triangle.
            if (high.x > 0) face.push_back(base + Swept(high, right));
            if (low.x > 0) face.push_back(base + Swept(low, right));
            Polygon(face);
        }
    }
}

void MeshBuilder::RevolveSmooth(Vector3 base, std::span<const Vector2> profile, int sides) {
    auto outwards = [&](size_t segment) {
        // A quarter turn of the segment: one that runs straight up, (0, 1), gives (1, 0), away
        // from the axis. This is why profiles go bottom first.
        const Vector2 along = profile[segment + 1] - profile[segment];
        return Vector2{Normalized({along.y, -along.x, 0})};
    };
    Vector2 size{0};
    for (size_t i = 1; i < profile.size(); ++i) {
        size = {std::max({size.x, 2 * pi * profile[i - 1].x, 2 * pi * profile[i].x}),
                size.y + glm::distance(profile[i - 1], profile[i])};
    }
    float travelled = 0;
    auto addRing = [&](Vector2 point, Vector2 normal) {
        // At a blunt pole all normals point straight along the axis, for an even cap. A sharp tip
        // keeps one normal per side.
        if (point.x == 0 && std::abs(normal.y) > 0.85f) normal.x = 0;
        // One vertex more than there are sides: the last repeats the first place, with 1 instead
        // of 0 across the face.
        for (int side = 0; side <= sides; ++side) {
            const Vector3 spoke = Spoke(side, sides);
            PushPainted(base + Swept(point, spoke), Swept(normal, spoke),
                        {float(side) / float(sides), travelled / size.y}, size);
        }
    };
    bool joined = false;  // The last ring also begins the next segment.
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 normal = outwards(i);
        if (!joined) addRing(profile[i], normal);
        // A sphere of 12 sides bends 30 degrees per segment, cosine 0.87, and shares its rings. A
        // right angle has cosine 0, so its ring is added twice, once with each normal.
        joined = i + 2 < profile.size() && glm::dot(normal, outwards(i + 1)) > creaseCosine;
        travelled += glm::distance(profile[i], profile[i + 1]);
        // Taken before the next ring is added. The newest ring is the low one, whether it was
        // shared or made anew.
        const size_t high = vertices.size(), low = high - size_t(sides) - 1;
        // The sum need not have length 1, as Push normalises it.
        addRing(profile[i + 1], joined ? normal + outwards(i + 1) : normal);
        for (size_t side = 0; side < size_t(sides); ++side) {
            if (profile[i + 1].x > 0) Triangle(low + side, high + side, high + side + 1);
            if (profile[i].x > 0) Triangle(low + side, high + side + 1, low + side + 1);
        }
    }
}

MeshBuilder& MeshBuilder::Lathe(Vector3 base, std::span<const Vector2> profile, int sides) {
    if (profile.size() < 2) return *this;
    Revolve(base, profile, sides);
    std::vector<Vector3> bottom, top;
    for (int side = 0; side < sides; ++side) {
        bottom.push_back(base + Swept(profile.front(), Spoke(side, sides)));
        // Runs the other way round than the bottom, so that it faces up.
        top.push_back(base + Swept(profile.back(), Spoke(sides - side, sides)));
    }
    // A closed profile, such as a torus, has no ends to cover.
    if (profile.front() == profile.back()) return *this;
    if (profile.front().x > 0) Lid(bottom);
    if (profile.back().x > 0) Lid(top);
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vector3 base, float radius, float height, int sides) {
    return Cone(base, radius, height, sides, radius);
}

MeshBuilder& MeshBuilder::Cone(Vector3 base, float radius, float height, int sides, float topRadius) {
    return Lathe(base, {{radius, 0}, {topRadius, height}}, sides);
}

MeshBuilder& MeshBuilder::Sphere(Vector3 center, float radius, int sides) {
    std::vector<Vector2> profile;
    // Twelve sides give six steps of 30 degrees from pole to pole; there are never fewer than
    // four.
    AddArc(profile, radius, 0, -pi / 2, pi / 2, std::max(sides / 2, 4));
    return Lathe(center, profile, sides);
}

MeshBuilder& MeshBuilder::Ball(Vector3 center, float radius, int detail, float roughness) {
    auto corner = [&](Vector3 direction) {
        // Depends only on the direction, radius and centre, so facets that share a corner move it
        // alike and no cracks open. The sine keeps radius 2 with roughness 0.1 between 1.8 and
        // 2.2.
        const float stray = std::sin(glm::dot(direction * radius + center, Vector3{12.9f, 78.2f, 37.7f}));
        return center + direction * radius * (1 + roughness * stray);
    };
    for (const auto& [a, b, c] : Icosphere(detail)) {
        if (!smooth) {
            Polygon({corner(a), corner(b), corner(c)});
            continue;
        }
        for (const Vector3& direction : {a, b, c}) PushPainted(corner(direction), direction, {0.5f, 0.5f}, {1, 1});
        Triangle(vertices.size() - 3, vertices.size() - 2, vertices.size() - 1);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Torus(Vector3 center, float radius, float thickness, int sides, int tubeSides) {
    std::vector<Vector2> profile;
    for (int i = 0; i <= tubeSides; ++i) {
        // Begins on the inside, where the seam hardly shows.
        const Vector3 around = -Spoke(i, tubeSides) * thickness / 2.0f;
        // Thickness is the whole width of the tube: radius 3 and thickness 1 keep the profile
        // between 2.5 and 3.5.
        profile.emplace_back(radius + around.x, around.z);
    }
    return Lathe(center, profile, sides);
}

void MeshBuilder::LatheAlong(Vector3 from, Vector3 to, std::span<const Vector2> profile, int sides) {
    const Matrix4 outer = placement;
    // A direction of no length cannot be normalised, so equal ends skip the turn.
    const Quaternion turn = from == to ? Quaternion{} : Quaternion{Axis::up, glm::normalize(to - from)};
    // Built on top of the caller's placement, which is put back afterwards for what follows.
    Placed(glm::translate(outer, from) * glm::mat4_cast(turn)).Lathe({}, profile, sides).Placed(outer);
}

MeshBuilder& MeshBuilder::Rod(Vector3 from, Vector3 to, float radius, int sides) {
    LatheAlong(from, to, std::array{Vector2{radius, 0}, Vector2{radius, glm::distance(from, to)}}, sides);
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(Vector3 from, Vector3 to, float radius, int sides) {
    std::vector<Vector2> profile;
    AddArc(profile, radius, 0, -pi / 2, 0, std::max(sides / 4, 2));
    // The straight wall needs no points of its own: it is the segment from the last point of the
    // lower arc to the first of this one.
    AddArc(profile, radius, glm::distance(from, to), 0, pi / 2, std::max(sides / 4, 2));
    LatheAlong(from, to, profile, sides);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, Color tint) {
    const size_t first = vertices.size();
    const Vector4 factor{tint.r, tint.g, tint.b, tint.a};
    for (Vertex vertex : mesh.vertices()) {
        // Packing clamps each channel to 0..1, so a tint above 1 can brighten only up to full.
        if (vertex.tinted) vertex.color = glm::packUnorm4x8(glm::unpackUnorm4x8(vertex.color) * factor);
        Push(vertex);
    }
    const std::vector<uint32_t>& added = mesh.indices();
    for (size_t i = 0; i + 2 < added.size(); i += 3)
        Triangle(first + added[i], first + added[i + 1], first + added[i + 2]);
    return *this;
}

MeshPtr MeshBuilder::Build() {
    // The mesh takes over this vector with its spare capacity, while it copies the indices. Paint,
    // smoothing and placement stay for the next mesh.
    vertices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::exchange(vertices, {}), std::exchange(indices, {}));
}
