/*
 * Breaks a shape into Voronoi cells. Seeds are scattered inside it, a wall is set halfway between
 * each pair, and each cell gets what lies behind its own walls. Within trims the existing faces
 * and decals, while BrokenFaces has voro++ work out the new faces inside the solid. The random
 * numbers are seeded from the shape's fingerprint, so the order of the draws is part of the
 * result.
 */
#include "content/geometry/Fracture.h"

#include "engine/core/Random.h"

#include <voro++/voro++.hh>

namespace {

constexpr int tries = 6;  ///< Candidates for each seed. The best of a few gives cells of a similar size.

Vector3 PointInside(const Shape& shape, Random& random) {
    const Bounds box = shape.bounds();
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Shrinking the box keeps seeds off its outer sides. Gaps between solids are still in the
        // box, hence the test that follows.
        const Vector3 point = box.center() + random.InBox(box.extents() * 0.85f);
        if (std::ranges::any_of(shape.solids, [&](const Solid& solid) { return solid.Contains(point); })) return point;
    }
    // After 200 misses the first solid's middle has to do, so the shape needs at least one solid.
    // The jitter keeps two such seeds apart; seeds in the same place would have no wall between
    // them.
    return shape.solids[0].bounds().center() + random.InBox(Vector3{0.1f});
}

std::vector<Vector3> ScatterSeeds(const Shape& shape, int count) {
    Random random{shape.Fingerprint()};
    std::vector<Vector3> seeds{PointInside(shape, random)};
    const auto clearance = [&](Vector3 point) {
        float nearest = INFINITY;
        for (Vector3 seed : seeds) nearest = std::min(nearest, glm::distance(seed, point));
        return nearest;
    };
    while (int(seeds.size()) < count) {
        std::array<Vector3, tries> candidates;
        for (Vector3& candidate : candidates) candidate = PointInside(shape, random);
        // Takes the candidate whose nearest seed is furthest away: of clearances 2, 5 and 3, the
        // one with 5 wins. The list is read by reference, so each new seed counts in the next
        // round.
        seeds.push_back(std::ranges::max(candidates, {}, clearance));
    }
    return seeds;
}

/// Keeps the parts of `facets` that lie behind all `walls`.
std::vector<Facet> Within(std::vector<Facet> facets, const std::vector<Plane>& walls) {
    for (Facet& facet : facets) {
        // A facet that one wall cuts away completely stays without corners through the rest, and
        // is erased below.
        for (const Plane& wall : walls) facet.Clip(wall);
    }
    std::erase_if(facets, [](const Facet& facet) { return facet.empty(); });
    return facets;
}

Color BrokenColor(const Solid& solid) {
    // The first open face sets the colour, as that is the one people see; a solid without one uses
    // its first face.
    const auto shown = std::ranges::find(solid.faces, Exposure::open, &Facet::exposure);
    return (shown == solid.faces.end() ? solid.faces[0] : *shown).surface.color.Mixed(Color::Hex(0x34204A), 0.13f);
}

/// The faces along which the cell behind `walls` breaks out of `solid`.
std::vector<Facet> BrokenFaces(const Solid& solid, const std::vector<Plane>& walls) {
    constexpr int skin = -1;  // Any negative label; the walls carry their index.
    const Bounds box = solid.bounds();
    voro::voronoicell_neighbor cell;
    // The block starts one unit larger than the solid on each side, so that the solid's own faces
    // trim it and none of its sides remain.
    cell.init(box.min.x - 1, box.max.x + 1, box.min.y - 1, box.max.y + 1, box.min.z - 1, box.max.z + 1);
    const auto cut = [&](const Plane& p, int label) {
        // voro++ puts the plane at half the value it is given, so an offset of 3 is passed as 6.
        return cell.nplane(p.normal.x, p.normal.y, p.normal.z, 2.0 * p.offset, label);
    };
    for (size_t i = 0; i < walls.size(); ++i) {
        // A failed cut means that nothing is left: the solid does not reach into this cell.
        if (!cut(walls[i], int(i))) return {};
    }
    for (const Facet& face : solid.faces) {
        if (!cut(face.plane(), skin)) return {};
    }

    std::vector<double> points;
    std::vector<int> loops, labels;
    cell.vertices(points);
    cell.face_vertices(loops);
    cell.neighbors(labels);

    std::vector<Facet> faces;
    const int* loop = loops.data();  // For each face: the number of its corners, then their indices.
    // Labels and loops come in the same order, so both must advance together.
    for (int label : labels) {
        std::vector<Vector3> corners;
        for (int left = *loop++; left > 0; --left, ++loop) {
            corners.emplace_back(points[3 * *loop], points[3 * *loop + 1], points[3 * *loop + 2]);
        }
        // Skip the solid's own skin, which Within has already trimmed. This has to come after the
        // corners are read, or the next face would start in the wrong place.
        if (label < 0) continue;
        Facet face = Facet::Facing(std::move(corners), walls[label].normal);
        if (face.empty()) continue;
        face.Paint({BrokenColor(solid)});
        face.exposure = Exposure::joint;
        faces.push_back(std::move(face));
    }
    return faces;
}

}  // namespace

std::vector<Shape> Fracture(const Shape& shape, int count) {
    const std::vector<Vector3> seeds = ScatterSeeds(shape, count);
    std::vector<Shape> cells;
    for (const Vector3& seed : seeds) {
        std::vector<Plane> walls;
        for (const Vector3& other : seeds) {
            // Seeds at x = 0 and x = 4 get a wall at x = 2 that faces the other seed. Seeds are
            // told apart by address, not by value.
            if (&other != &seed) walls.push_back(Plane::Through((seed + other) / 2.0f, other - seed));
        }
        Shape cell{.decals = Within(shape.decals, walls)};
        for (const Solid& solid : shape.solids) {
            Solid piece{Within(solid.faces, walls)};
            std::ranges::move(BrokenFaces(solid, walls), std::back_inserter(piece.faces));
            if (!piece.empty()) cell.solids.push_back(std::move(piece));
        }
        // A cell without solids is dropped along with its decals, so there may be fewer cells than
        // seeds.
        if (!cell.solids.empty()) cells.push_back(std::move(cell));
    }
    return cells;
}
