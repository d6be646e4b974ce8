/*
 * Treats a group of solids and their decals as one thing: it measures them, hashes them, moves
 * them and turns them into a mesh. Bounds and volume look at the solids alone, while the
 * fingerprint, the mesh and Transform take in the decals too.
 */
#include "content/geometry/Shape.h"

#include "engine/render/MeshBuilder.h"

Bounds Shape::bounds() const {
    Bounds all = solids.empty() ? Bounds{} : solids[0].bounds();
    for (const Solid& solid : solids) {
        const Bounds box = solid.bounds();
        all.Include(box.min);
        all.Include(box.max);
    }
    return all;
}

float Shape::volume() const {
    float sum = 0;
    // Solids that overlap are counted twice where they do.
    for (const Solid& solid : solids) sum += solid.volume();
    return sum;
}

bool Shape::IsBox() const {
    const Vector3 size = bounds().size();
    // The margin allows for rounding: a 10 by 10 by 10 block passes with a volume above 995. A box
    // that stands askew fails, since its bounds are larger than it is.
    return solids.size() == 1 && volume() > 0.995f * size.x * size.y * size.z;
}

uint64_t Shape::Fingerprint() const {
    uint64_t hash = 0xCBF29CE484222325;
    // Each step depends on the hash so far, so the order of the facets counts.
    const auto mix = [&](uint64_t value) { hash = (hash ^ value ^ hash >> 29) * 0x100000001B3; };
    const auto add = [&](const Facet& facet) {
        mix(facet.surface.color.Packed());
        mix(uint64_t(facet.surface.pattern) << 8 | uint64_t(facet.surface.decal));
        for (Vector3 corner : facet.corners) {
            // Rounding to hundredths hides tiny differences: 1.001 and 1.004 both give 100.
            // Exposure is not mixed in.
            for (int axis = 0; axis < 3; ++axis) mix(uint64_t(std::lround(corner[axis] * 100)));
        }
    };
    for (const Solid& solid : solids) std::ranges::for_each(solid.faces, add);
    std::ranges::for_each(decals, add);
    return hash;
}

MeshPtr Shape::ToMesh(Faces faces) const {
    MeshBuilder builder;
    const auto add = [&](const Facet& facet) {
        // Decals pass through the same test, so one that is not open is left out as well.
        if (faces == Faces::all || facet.exposure == Exposure::open) {
            builder.Paint(facet.surface).Polygon(facet.corners, facet.frame);
        }
    };
    for (const Solid& solid : solids) std::ranges::for_each(solid.faces, add);
    std::ranges::for_each(decals, add);
    return builder.Build();
}

void Shape::Add(Shape other) {
    std::ranges::move(other.solids, std::back_inserter(solids));
    std::ranges::move(other.decals, std::back_inserter(decals));
}

Shape& Shape::Transform(Vector3 shift, Quaternion rotation, float scale) {
    for (Solid& solid : solids) solid.Transform(shift, rotation, scale);
    for (Facet& decal : decals) decal.Transform(shift, rotation, scale);
    return *this;
}
