/*
 * Builds round structures as stacked rings of blocks. Tower, Cone and Dome each work out a profile
 * and hand it to LayCourses. That shapes one block per course with Sector, places turned copies of
 * it around the axis, and then adds the door at the foot of the profile and the battlements and
 * roof at its top. Side 0 faces -z, and finishes and decorations count from there.
 */
#include "content/kit/Facade.h"
#include "content/kit/Parts.h"

namespace {

constexpr float wholeRadius = 8.5f;  ///< A course no wider than this is one block.
constexpr float leastWidth = 10.5f;  ///< Of a block, along the wall.

/// Radius (x) and height (y) at each joint between courses, from the ground up.
using Profile = std::vector<Vector2>;

int ReadSides(const Spec& spec) {
    return std::max(spec.Count("sides", 12), 3);
}

/// How many of the wall's flat sides go into one block.
int SidesPerBlock(int sides, float radius) {
    if (radius <= wholeRadius) return sides;
    const float sideWidth = 2 * radius * std::tan(pi / float(sides));
    int span = 1;
    // Goes up through the divisors of `sides` until a block is wide enough, stopping at a third of
    // the circle. With 12 sides and radius 15 a side is 8.04 wide, so two make a block and the
    // course has six. A span that did not divide evenly would make the last block overlap the
    // first.
    for (int more = 2; more <= sides / 3 && float(span) * sideWidth < leastWidth; ++more) {
        if (sides % more == 0) span = more;
    }
    return span;
}

/// The first `span` sides of a hollow course, starting with the one that faces -z.
Solid Sector(int sides, int span, Vector2 low, Vector2 high, float thickness) {
    Solid solid = Solid::Drum(sides, low.x, low.y, high.x, high.y);
    if (span == sides) return solid;
    const float step = 360 / float(sides);
    const auto turned = [](float degrees, Vector3 v) { return AngleAxis(degrees, Axis::up) * v; };
    solid.Clip({turned(-step / 2, Axis::right), 0});
    solid.Clip({turned(step * (float(span) - 0.5f), -Axis::right), 0});

    // A shallow slope needs a wider block to keep some thickness.
    const float wall = std::max(thickness, std::abs(low.x - high.x) + 4);
    // The chord between the block's outer corners lies nearer the axis than its flat sides: for 2
    // of 12 sides, 0.897 times as far. Measuring the wall from there keeps the ends of the block
    // thick enough.
    const float chord = std::cos(pi * float(span) / float(sides)) / std::cos(pi / float(sides));
    // Close to the axis there is no room for a hollow, so the block stays solid.
    if (std::min(low.x, high.x) * chord - wall > 2) {
        const Vector3 out = turned(step * float(span - 1) / 2, -Axis::forward);
        const Vector3 inward = Axis::up * (high.x - low.x) * chord - out * (high.y - low.y);
        solid.Clip(Plane::Through(out * (low.x * chord - wall) + Axis::up * low.y, inward), Exposure::hollow);
    }
    return solid;
}

Site Swung(const Site& site, int side, int sides) {
    return site.Moved({{}, AngleAxis(360 * float(side) / float(sides), Axis::up)});
}

void LayCourses(const Site& site, const Spec& spec, const Profile& profile) {
    const int sides = ReadSides(spec), rows = int(profile.size()) - 1;
    const float thickness = spec.Length("thickness", 10);
    const Facade facade{site, spec};
    for (int row = 0; row < rows; ++row) {
        const Vector2 low = profile[row], high = profile[row + 1];
        const int span = SidesPerBlock(sides, (low.x + high.x) / 2);
        Solid solid = Sector(sides, span, low, high, thickness);
        if (solid.empty()) continue;
        solid.Expose(-Axis::up, Exposure::joint);
        if (row + 1 < rows) solid.Expose(Axis::up, Exposure::joint);

        for (int side = 0; side < sides; side += span) {
            const Finish finish = facade.FinishOf(row, side / span);
            Shape shape = finish.Dress(solid);
            for (Facet& face : shape.solids[0].faces) {
                if (face.exposure != Exposure::open || face.normal.y > 0.99f) continue;
                const float turns = std::atan2(-face.normal.x, -face.normal.z) / (2 * pi);
                // Side numbers start at 1 on the side that faces -z. The face's own bearing is
                // added to the block's: at side 4 of 12, a face one step round gives (4 + 1 + 12)
                // % 12 + 1 = 6. Adding `sides` keeps a bearing below zero from giving a negative
                // remainder.
                facade.Decorate(shape, face, row, (side + int(std::lround(turns * float(sides))) + sides) % sides + 1);
            }
            Swung(site, side, sides).Place(std::move(shape), finish);
        }
    }
    facade.AddDoor(profile[0].x);

    const Vector2 top = profile.back();
    if (spec.Flag("battlements")) {
        const Solid merlon = Sector(sides, 1, top, top + Vector2{0, 7}, 6).Expose(-Axis::up, Exposure::joint);
        for (int side = 0; side < sides; side += 2) Swung(site, side, sides).Place(merlon, site.FinishOf(spec, rows));
    }
    facade.AddRoof(top.y, {{"radius", top.x}, {"sides", sides}, {"size", {2 * top.x, 2 * top.x}}});
}

Profile Tapering(const Spec& spec, float radius, float top, float height, int rows) {
    const float curve = spec.Length("curve", 1);
    Profile profile;
    for (int row = 0; row <= rows; ++row) {
        const float share = float(row) / float(rows);
        // A curve of 1 is straight. Above 1 the radius shrinks early: from 20 to 0 in 4 rows with
        // a curve of 2, the first joint is at 11.25 instead of 15.
        profile.emplace_back(Lerp(radius, std::max(top, 0.0f), 1 - std::pow(1 - share, curve)), height * share);
    }
    return profile;
}

}  // namespace

void Parts::Tower(const Site& site, const Spec& spec) {
    if (spec.Has("profile")) {
        const Profile profile = spec.Points("profile", 2);
        for (size_t i = 1; i < profile.size(); ++i) {
            const Vector2 low = profile[i - 1], high = profile[i];
            // A radius of 0 passes at the last point alone, because every other point is also the
            // foot of a course.
            if (high.y <= low.y || low.x <= 0 || high.x < 0) spec.Fail("\"profile\" must rise, and stay off the axis");
        }
        return LayCourses(site, spec, profile);
    }
    // Rows and height fill in for each other: a height of 50 gives 4 rows of 12.5, and 3 rows
    // alone give a height of 36.
    const int rows = spec.Count("rows", CellsIn(spec.Length("height", cellSize), cellSize));
    const float radius = spec.Length("radius"), height = spec.Length("height", float(rows) * cellSize);
    LayCourses(site, spec, Tapering(spec, radius, spec.Number("top", radius), height, rows));
}

void Parts::Cone(const Site& site, const Spec& spec) {
    const float radius = spec.Length("radius") + spec.Number("overhang", 3),
                height = spec.Length("height", radius * 1.3f);
    LayCourses(site, spec,
               Tapering(spec, radius, spec.Number("top", 0), height, spec.Count("rows", CellsIn(height, 14))));
}

void Parts::Dome(const Site& site, const Spec& spec) {
    const float radius = spec.Length("radius") + spec.Number("overhang", 0), height = spec.Length("height", radius);
    const int rows = spec.Count("rows", std::max(CellsIn(radius + height, 17), 3));
    Profile profile;
    for (int row = 0; row <= rows; ++row) {
        // Equal angles make the courses flatter towards the top: 30 high in 3 rows, they measure
        // about 15, 11 and 4.
        const float angle = pi / 2 * float(row) / float(rows);
        // The crown stays flat, so that a finial has something to stand on.
        profile.emplace_back(std::max(radius * std::cos(angle), 2.0f), height * std::sin(angle));
    }
    LayCourses(site, spec, profile);
}
