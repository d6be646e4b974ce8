/*
 * Turns the keys of a part into solids and hands them to the site as blocks. Block, Drum, Ball,
 * Beam and Prism each make one solid and pass it to PlaceSplit, which cuts it into a grid, dresses
 * the pieces and puts the fittings on. Torus and Lattice place their own blocks, one for each side
 * or bay, and so take neither "split" nor fittings.
 */
#include "content/kit/Fitting.h"
#include "content/kit/Parts.h"

namespace {

/// Places `solid`, cut into the grid of blocks that "split" asks for.
void PlaceSplit(const Site& site, const Spec& spec, const Solid& solid) {
    if (solid.empty()) spec.Fail("has no volume");
    const glm::ivec3 grid{glm::clamp(spec.Triple("split", Vector3{1}), 1.0f, 32.0f)};
    const Bounds box = solid.bounds();
    const Vector3 cell = box.size() / Vector3{grid};
    const Fitting front{site.kit, spec, "front"}, flank{site.kit, spec, "flank"}, lid{site.kit, spec, "lid"};
    for (int index = 0; index < grid.x * grid.y * grid.z; ++index) {
        // x runs fastest, then z, then y, so a whole layer is placed before the one above it. In a
        // grid of 2 by 3 by 4, index 9 is x = 1, y = 1, z = 0.
        const glm::ivec3 at{index % grid.x, index / grid.x / grid.z, index / grid.x % grid.z};
        const Vector3 low = box.min + cell * Vector3{at};
        Solid piece = solid;
        for (Vector3 axis : {Axis::right, Axis::up, Axis::forward}) {
            // Clip removes the side that the normal points to, so each pair of planes leaves the
            // slab between two cell borders. A cell that misses a round solid ends up empty, and
            // Site::Place drops it.
            piece.Clip(Plane::Through(low, -axis)).Clip(Plane::Through(low + cell, axis));
        }
        const Finish finish = site.FinishOf(spec, at.y + at.z);
        Shape shape = finish.Dress(piece);
        for (Facet& face : shape.solids[0].faces) {
            if (face.exposure != Exposure::open) continue;
            // Absolute values make opposite faces share a fitting, an open underside with the top
            // included. A tie between x and z goes to flank.
            const Vector3 facing = glm::abs(face.normal);
            (facing.y > 0.99f ? lid : facing.z > facing.x ? front : flank).Put(shape, face);
        }
        site.Place(std::move(shape), finish);
    }
}

Frame Spanning(Vector3 from, Vector3 to) {
    const Vector3 along = Normalized(to - from);
    // A nearly vertical direction is almost parallel to up, which leaves the roll undefined, so
    // forward takes its place.
    return {from, LookRotation(along, std::abs(along.y) > 0.99f ? Axis::forward : Axis::up)};
}

/// Along z from the origin.
Solid Bar(Vector2 section, float length) {
    return Solid::Box({{-section / 2.0f, 0}, {section / 2.0f, length}});
}

}  // namespace

void Parts::Block(const Site& site, const Spec& spec) {
    const Vector3 size = spec.Triple("size");
    if (std::min({size.x, size.y, size.z}) <= 0) spec.Fail("\"size\" must be above 0");
    const Vector2 plan{size.x, size.z}, top = glm::max(spec.Pair("top", plan), 0.0f) / 2.0f;
    const Vector2 shift = spec.Pair("shift", Vector2{});
    PlaceSplit(site, spec, Solid::Taper({-plan / 2.0f, plan / 2.0f}, 0, {shift - top, shift + top}, size.y));
}

void Parts::Drum(const Site& site, const Spec& spec) {
    const float radius = spec.Length("radius"), top = std::max(spec.Number("top", radius), 0.0f);
    PlaceSplit(site, spec, Solid::Drum(std::max(spec.Count("sides", 10), 3), radius, 0, top, spec.Length("height")));
}

void Parts::Ball(const Site& site, const Spec& spec) {
    const Vector3 radii = spec.Length("radius") * spec.Triple("stretch", Vector3{1});
    Solid ball = Solid::Ball(radii, spec.Flag("fine"));
    // Cut at its middle, a half ball already stands on y = 0. A whole one is raised by its own
    // half height: radius 10 with a stretch of 0.5 in y goes up by 5.
    if (spec.Flag("half")) {
        ball.Clip({-Axis::up, 0});
    } else {
        ball.Transform(Axis::up * radii.y);
    }
    PlaceSplit(site, spec, ball);
}

void Parts::Beam(const Site& site, const Spec& spec) {
    const Vector3 from = spec.Triple("from"), to = spec.Triple("to");
    const float width = spec.Length("width", 2);
    const Solid bar = Bar({width, spec.Length("height", width)}, glm::distance(from, to));
    PlaceSplit(site.Moved(Spanning(from, to)), spec, bar);
}

void Parts::Prism(const Site& site, const Spec& spec) {
    const float depth = spec.Length("depth");
    const Solid prism = Solid::Prism(spec.Points("outline", 3), -depth / 2, depth / 2);
    for (const Facet& face : prism.faces) {
        Solid behind = prism;
        // Clipping with the flipped plane leaves what lies in front of this face, which is nothing
        // for a convex solid. The small allowance absorbs rounding.
        if (behind.Clip(face.plane().Flipped()).volume() > 0.1f) spec.Fail("\"outline\" must be convex");
    }
    PlaceSplit(site, spec, prism);
}

void Parts::Torus(const Site& site, const Spec& spec) {
    constexpr int tubeSides = 8;
    const float radius = spec.Length("radius"), tube = spec.Length("thickness") / 2;
    const int sides = std::max(spec.Count("sides", 12), 3);
    if (tube >= radius) spec.Fail("has no hole");

    // One straight length of the tube, mitred at both ends.
    std::vector<Vector3> from, to;
    for (int i = 0; i < tubeSides; ++i) {
        // The half step puts flat faces at the top, bottom, inside and outside. Dividing by the
        // cosine moves the corners out so that those faces lie at `tube` from the middle, and the
        // ring is as thick as "thickness" says.
        const float angle = pi * float(2 * i + 1) / tubeSides, reach = tube / std::cos(pi / tubeSides);
        // Half a side of a polygon grows with its distance from the axis: with 12 sides and `out`
        // at 20 it is 5.36. This is what mitres the ends.
        const float out = radius + reach * std::cos(angle), half = out * std::tan(pi / float(sides));
        from.emplace_back(-half, reach * std::sin(angle), out);
        to.emplace_back(half, reach * std::sin(angle), out);
    }
    Solid length = Solid::Loft(from, to);
    length.faces[tubeSides].exposure = length.faces[tubeSides + 1].exposure = Exposure::joint;

    const std::optional<Color> rim = spec.Paint("rim");
    for (int side = 0; side < sides; ++side) {
        const Finish finish = site.FinishOf(spec, side);
        Shape shape = finish.Dress(length);
        for (Facet& face : shape.solids[0].faces) {
            if (rim && std::abs(face.normal.y) < 0.1f) face.surface = {*rim};
        }
        site.Moved({{}, AngleAxis(360 * float(side) / float(sides), Axis::up)}).Place(std::move(shape), finish);
    }
}

void Parts::Lattice(const Site& site, const Spec& spec) {
    const Vector2 size = spec.Pair("size"), top = spec.Pair("top", size);
    const float height = spec.Length("height"), bar = spec.Length("bar", 2.2f);
    const int bays = spec.Count("rows", CellsIn(height, 14));
    if (std::min({size.x, size.y, top.x, top.y}) <= bar) spec.Fail("must be wider than its bars");
    const float rise = height / float(bays);
    constexpr Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

    // Each bay is one block: four posts, a brace across each side and a frame on top.
    for (int bay = 0; bay < bays; ++bay) {
        Finish finish = site.FinishOf(spec, bay);
        finish.edges = false;
        const auto joint = [&](int corner, int level) {
            // The middle of a post, half a bar inside the outline so that its outer faces are
            // flush. With size 24, top 12, 4 bays and bars of 2.2, level 1 of bay 1 is 18 wide,
            // which gives (18 - 2.2) / 2 = 7.9. The remainder makes corner 4 mean corner 0.
            return corners[corner % 4] * (Lerp(size, top, float(bay + level) / float(bays)) - bar) / 2.0f;
        };
        Shape shape;
        const auto addBar = [&](Vector2 a, float ay, Vector2 b, float by) {
            const Vector3 from{a.x, ay, a.y}, to{b.x, by, b.y};
            Solid solid = Bar(Vector2{bar * 0.7f}, glm::distance(from, to));
            shape.Add(finish.Dress(solid.Transform(from, Spanning(from, to).rotation)));
        };
        for (int i = 0; i < 4; ++i) {
            const Vector2 foot = joint(i, 0), head = joint(i, 1);
            shape.Add(finish.Dress(
                Solid::Taper({foot - bar / 2, foot + bar / 2}, 0, {head - bar / 2, head + bar / 2}, rise)));
            // Odd bays swap the corners, so the braces zigzag from bay to bay.
            addBar(joint(i + bay % 2, 0), bar / 2, joint(i + 1 - bay % 2, 1), rise - bar / 2);
            addBar(head, rise - bar * 0.35f, joint(i + 1, 1), rise - bar * 0.35f);
        }
        site.Moved({Axis::up * rise * float(bay)}).Place(std::move(shape), finish);
    }
}
