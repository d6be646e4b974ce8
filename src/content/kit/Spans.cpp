/*
 * Builds gabled roofs, flat slabs and arches from boxes. Gable and Arch describe the half on +x
 * and build it twice with BothHalves, so the seam lies at x = 0. Their boxes are cut by sloping
 * planes, and Site::Place drops those that end up empty. In Gable the order matters: the end wall
 * comes first, then the window cast on it, then the roof.
 */
#include "content/kit/Parts.h"

namespace {

/// Slice `index` of `count` equal ones between `from` and `to`.
Vector2 Slice(float from, float to, int index, int count) {
    // The bounds of the slice as a pair: Slice(0, 36, 1, 3) is 12 and 24. Neighbours work out
    // their shared edge in the same way, so the two agree.
    return from + (to - from) * Vector2{index, index + 1} / float(count);
}

Solid BoxOf(Vector2 x, Vector2 y, Vector2 z) {
    return Solid::Box({{x[0], y[0], z[0]}, {x[1], y[1], z[1]}});
}

/// The site and its mirror image through the middle: what is built for +x on both makes a whole.
std::array<Site, 2> BothHalves(const Site& site) {
    // This is a half turn rather than a reflection: it moves -z to +z as well, so the one end wall
    // that AddGableWall builds at -z serves both ends.
    return {site, site.Moved({{}, AngleAxis(180, Axis::up)})};
}

Plane Mirrored(Plane plane) {
    plane.normal.x = -plane.normal.x;
    return plane;
}

/// The triangle of wall under a roof whose underside on the +x side is `ceiling`.
void AddGableWall(const Site& site, const Finish& finish, const Plane& ceiling, float depth) {
    // Where the ceiling meets y = 0 and the middle line. Both x and y of its normal must be above
    // 0 for this to hold.
    const float half = ceiling.offset / ceiling.normal.x, apex = ceiling.offset / ceiling.normal.y;
    // At most half the depth, so that the walls of the two ends cannot overlap.
    const float thickness = std::min(Parts::cellSize, depth / 2);
    const int rows = Parts::CellsIn(apex, 13);
    for (int row = 0; row < rows; ++row) {
        const Vector2 y = Slice(0, apex, row, rows);
        // The width halfway up the course sets the number of blocks. The end ones are then
        // stretched to the foot of the slope, and the ceiling planes trim them to fit.
        const float reach = half * (1 - (y[0] + y[1]) / 2 / apex);
        const int columns = Parts::CellsIn(2 * reach, 13);
        for (int column = 0; column < columns; ++column) {
            Vector2 x = Slice(-reach, reach, column, columns);
            if (column == 0) x[0] = -half;
            if (column == columns - 1) x[1] = half;
            Solid solid = BoxOf(x, y, {-depth / 2, thickness - depth / 2});
            for (Facet& face : solid.faces) face.exposure = Exposure::joint;
            solid.Expose(-Axis::forward, Exposure::open).Expose(Axis::forward, Exposure::hollow);
            site.Place(solid.Clip(ceiling).Clip(Mirrored(ceiling)), finish);
        }
    }
}

}  // namespace

void Parts::Gable(const Site& unturned, const Spec& spec) {
    constexpr float fascia = 1.5f, seat = 2.5f;  // The eaves' blunt edge; how far the roof reaches onto the wall.
    const bool across = spec.Flag("across");
    const Site site = unturned.Moved({{}, AngleAxis(across ? 90 : 0, Axis::up)});
    Vector2 size = spec.Pair("size");
    if (across) std::swap(size.x, size.y);
    const float overhang = std::max(spec.Number("overhang", 4), 0.0f);
    const Vector2 eaves = size / 2.0f + overhang;
    const float height = spec.Length("height", eaves.x * 0.9f);
    if (size.x <= 4 * seat || size.y <= 0 || height <= 2 * fascia) spec.Fail("too small for a roof");
    // Falls by height - fascia over a run of eaves.x, so it starts at the ridge and is still 1.5
    // up at the eaves.
    const Plane slope = Plane::Through({0, height, 0}, {height - fascia, eaves.x, 0});
    // Parallel to the slope. For a width of 40 it meets y = 0 at 17.5, and the roof rests on the
    // 2.5 of wall outside that.
    const Plane ceiling = Plane::Through({size.x / 2 - seat, 0, 0}, slope.normal);

    Finish wall = site.FinishOf(spec);
    wall.color = spec.Paint("wall", site.copy).value_or(wall.color);
    const Json* pattern = spec.Find("wallPattern");
    // Without its own key the wall is plain, whatever pattern the roof has.
    wall.pattern = pattern ? spec.ToEnum<Pattern>(*pattern) : Pattern::none;
    const Motif* window = site.MotifOf(spec, "window");
    const int rows = spec.Count("rows", CellsIn(std::hypot(eaves.x, height), 16)), bays = CellsIn(2 * eaves.y, 16);
    for (const Site& half : BothHalves(site)) {
        const size_t first = site.assembly.blocks.size();
        AddGableWall(half, wall, ceiling, size.y);
        const float pane = std::min(15.0f, size.x * 0.36f);
        // Must come before the slabs are placed: Project takes in every block from `first` on, and
        // would include them.
        if (window)
            half.Project(*window, first, {0, (ceiling.offset / ceiling.normal.y - pane) * 0.2f, -size.y / 2},
                         Vector2{pane}, 1);

        for (int row = 0; row < rows; ++row) {
            for (int bay = 0; bay < bays; ++bay) {
                // Spans the whole half width; the two planes below cut it to the strip between
                // slope and ceiling.
                Solid slab = BoxOf({0, eaves.x}, Slice(0, height, row, rows), Slice(-eaves.y, eaves.y, bay, bays));
                slab.Expose(Axis::up, Exposure::joint).Expose(-Axis::right, Exposure::joint);
                if (bay > 0) slab.Expose(-Axis::forward, Exposure::joint);
                if (bay + 1 < bays) slab.Expose(Axis::forward, Exposure::joint);
                half.Place(slab.Clip(slope, Exposure::open).Clip(ceiling.Flipped()), site.FinishOf(spec, row));
            }
        }
    }

    if (const auto color = spec.Paint("chimney")) {
        const Vector3 foot{size.x * 0.27f, 0, -size.y * 0.15f}, crown = foot + Axis::up * height;
        const Finish brick{*color, Substance::brick, Pattern::brick, wall.edges};
        // The flipped slope removes everything under the roof's surface, so the stack begins there
        // and does not run through the slabs.
        Shape chimney =
            brick.Dress(Solid::Box({foot - Vector3{4, 0, 4}, crown + Vector3{4, 0, 4}}).Clip(slope.Flipped()));
        chimney.Add(Finish{Motif::Shade(*color, 0.6f), {}, Pattern::none, false}.Dress(
            Solid::Box({crown - Vector3{5, 0, 5}, crown + Vector3{5, 2.5f, 5}})));
        site.Place(std::move(chimney), brick);
    }
}

void Parts::Flat(const Site& site, const Spec& spec) {
    const Vector2 half = spec.Pair("size") / 2.0f + spec.Number("overhang", 2);
    const Vector2 y{0, spec.Length("height", 4)};
    if (half.x <= 0 || half.y <= 0) spec.Fail("\"size\" must be above 0");
    // Never more than two slabs deep, so that each has a wall under one end.
    const int columns = spec.Count("columns", CellsIn(2 * half.x, 15)), deep = half.y > 14 ? 2 : 1;
    for (int column = 0; column < columns; ++column) {
        for (int i = 0; i < deep; ++i) {
            site.Place(BoxOf(Slice(-half.x, half.x, column, columns), y, Slice(-half.y, half.y, i, deep)),
                       site.FinishOf(spec, column));
        }
    }
}

void Parts::Arch(const Site& site, const Spec& spec) {
    const float reach = spec.Length("span") / 2, outer = reach + spec.Length("pier", cellSize);
    const float legs = spec.Number("legs", 0), rise = spec.Length("rise", reach),
                depth = spec.Length("depth", cellSize);
    const float crown = spec.Length("crown", 6), cell = spec.Length("cell", 14);
    if (legs < 0) spec.Fail("\"legs\" cannot be below 0");

    // The opening's edge at each joint. Every course reaches further in than the one it lies on.
    std::vector<Vector2> edge;
    const int legRows = legs > 0 ? CellsIn(legs, cell) : 0, bendRows = std::max(CellsIn(rise + reach, 1.3f * cell), 2);
    for (int row = 0; row < legRows; ++row) edge.emplace_back(reach, Slice(0, legs, row, legRows)[0]);
    for (int row = 0; row < bendRows; ++row) {
        const float angle = pi / 2 * float(row) / float(bendRows);
        edge.emplace_back(reach * std::cos(angle), legs + rise * std::sin(angle));
    }
    // Set exactly rather than by cosine, so that the halves meet at x = 0. With a span of 40 and
    // the other keys left out, the joints are (20, 0), (14.1, 14.1) and (0, 20).
    edge.emplace_back(0, legs + rise);

    const int layers = CellsIn(depth, 1.3f * cell);
    for (const Site& half : BothHalves(site)) {
        for (size_t row = 0; row + 1 < edge.size(); ++row) {
            const Vector2 low = edge[row], high = edge[row + 1];
            // Without the crown the top course would thin to nothing at the middle.
            const Vector2 y{low.y, high.y + (row + 2 == edge.size() ? crown : 0)};
            const Plane soffit = Plane::Through({low, 0}, {low.y - high.y, high.x - low.x, 0});
            const int columns = CellsIn(outer - low.x, cell);
            for (int column = 0; column < columns; ++column) {
                Vector2 x = Slice(low.x, outer, column, columns);
                // The innermost block reaches in to the next joint's edge, while the rest of it
                // lies on the course below, which begins at low.x. The soffit then trims its lower
                // corner.
                if (column == 0) x[0] = high.x;
                for (int layer = 0; layer < layers; ++layer) {
                    Solid solid = BoxOf(x, y, Slice(-depth / 2, depth / 2, layer, layers));
                    half.Place(solid.Clip(soffit, Exposure::open), site.FinishOf(spec, int(row)));
                }
            }
        }
    }
}
