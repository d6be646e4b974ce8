/*
 * Builds walls and hipped roofs on a rectangular plan as a stack of courses, each a grid of
 * tapered blocks. Both builders interpolate the plan from the bottom size to the top size, set up
 * one course per row and let it pick the cells that hold a block. A cell becomes a solid whose
 * faces are marked as open, joint or hollow, then a dressed shape, then a block on the site. The
 * marking comes first, because decoration and trim go only to open faces.
 */
#include "content/kit/Facade.h"
#include "content/kit/Parts.h"

namespace {

/// One level layer of a structure with a rectangular plan, cut into a grid of blocks.
struct Course {
    Vector2 bottom, top;  ///< Width and depth.
    float low, high;
    Vector2Int cells;
    bool filled = false;
    bool covered = false;  ///< The next course hides its whole top.

    // In a grid one or two cells wide every cell is on the rim, so such a course has no hollow
    // middle even when it is not filled.
    bool OnRim(Vector2Int at) const { return at.x == 0 || at.y == 0 || at.x == cells.x - 1 || at.y == cells.y - 1; }
    bool IsCorner(Vector2Int at) const {
        return (at.x == 0 || at.x == cells.x - 1) && (at.y == 0 || at.y == cells.y - 1);
    }
    /// How many blocks lie between this one and the nearer corner, along x and along z.
    Vector2Int FromCorner(Vector2Int at) const { return glm::min(at, cells - 1 - at); }

    // Works in shares of the plan, from -0.5 to 0.5 about the middle. Of 4 cells along x, cell 1
    // spans -0.25 to 0: with a bottom 40 wide that is -10 to 0. The top uses the same shares of
    // its own size, so neighbours meet along their leaning sides.
    Solid Cell(Vector2Int at) const {
        const Vector2 from = Vector2{at} / Vector2{cells} - 0.5f, to = Vector2{at + 1} / Vector2{cells} - 0.5f;
        Solid solid = Solid::Taper({bottom * from, bottom * to}, low, {top * from, top * to}, high);
        const Vector3 inside = solid.bounds().center();
        for (Facet& face : solid.faces) {
            if (std::abs(face.normal.y) > 0.999f) {
                if (covered || face.center().y < inside.y) face.exposure = Exposure::joint;
                continue;
            }
            // A side's flattened normal is the step to the neighbour behind it. It is normalized
            // before rounding, since the level part of a strongly leaning side, such as 0.4, would
            // round to no step at all.
            const Vector2Int next = at + Vector2Int{glm::round(glm::normalize(Vector2{face.normal.x, face.normal.z}))};
            if (next.x < 0 || next.y < 0 || next.x == cells.x || next.y == cells.y) continue;
            // A face towards a cell that `ForEachCell` leaves out borders the hollow middle. Both
            // conditions must stay the same.
            face.exposure = filled || OnRim(next) ? Exposure::joint : Exposure::hollow;
        }
        return solid;
    }

    void ForEachCell(const std::function<void(Vector2Int)>& visit) const {
        for (int z = 0; z < cells.y; ++z) {
            for (int x = 0; x < cells.x; ++x) {
                if (filled || OnRim({x, z})) visit({x, z});
            }
        }
    }
};

Vector2Int GridOf(Vector2 size, float cell) {
    return {Parts::CellsIn(size.x, cell), Parts::CellsIn(size.y, cell)};
}

Vector2 ReadPlan(const Spec& spec) {
    const Vector2 size = spec.Pair("size");
    if (size.x <= 0 || size.y <= 0) spec.Fail("\"size\" must be above 0");
    return size;
}

// Crowns the last course with blocks 6 units high on the same grid. `course` is a copy: the caller
// still needs its own for the roof.
void AddBattlements(const Site& site, Course course, const Finish& finish) {
    course.bottom = course.top;
    // The old top becomes the new bottom: a course from 40 to 50 turns into one from 50 to 56.
    course.low = std::exchange(course.high, course.high + 6);
    course.ForEachCell([&](Vector2Int at) {
        const Vector2Int along = course.FromCorner(at);
        // Counting from the nearer corner keeps the pattern symmetrical and puts a block on each
        // corner: 5 cells count 0 1 2 1 0, so the first, third and fifth stand. The rim test
        // matters for a filled course, which visits its inner cells too.
        if (!course.OnRim(at) || (along.x + along.y) % 2) return;
        const Bounds box = course.Cell(at).bounds();
        // In a grid of at most 2 by 2 every cell is a corner and gets a block. Drawing each in by
        // 2 units per side leaves gaps between them.
        const Vector3 inset = course.cells.x > 2 || course.cells.y > 2 ? Vector3{} : Vector3{2, 0, 2};
        site.Place(Solid::Box({box.min + inset, box.max - inset}), finish);
    });
}

}  // namespace

void Parts::Walls(const Site& site, const Spec& spec) {
    const Vector2 size = ReadPlan(spec), top = glm::max(spec.Pair("top", size), 0.0f);
    const float cell = spec.Length("cell", cellSize);
    // Rows and height each fall back on the other, so one of them is enough. When both are given
    // the rows share the height evenly, whatever the cell size: 2 rows in a height of 30 are 15
    // each.
    const int rows = spec.Count("rows", CellsIn(spec.Length("height", cell), cell));
    const float height = spec.Length("height", float(rows) * cell), curve = spec.Length("curve", 1);
    const bool stepped = spec.Flag("stepped"), filled = spec.Flag("solid");
    const std::optional<Color> corners = spec.Paint("corners"), glass = spec.Paint("glass");
    const Facade facade{site, spec};
    // A `curve` of 1 gives straight sides; with 2, the plan halfway up is already three quarters
    // of the way to `top`. Stepped rows divide by one less, so that the last of several has the
    // full `top`: 4 rows get shares 0, 1/3, 2/3 and 1.
    const auto planAt = [&](int row) {
        const float share = float(row) / float(stepped ? std::max(rows - 1, 1) : rows);
        return Lerp(size, top, 1 - std::pow(1 - share, curve));
    };

    // Outlives the loop because the battlements and the roof start from the last course.
    Course course;
    for (int row = 0; row < rows; ++row) {
        course = {planAt(row), planAt(stepped ? row : row + 1), height * float(row) / float(rows),
                  height * float(row + 1) / float(rows)};
        // Sized by the plan at half height, so the number of blocks can change from row to row in
        // a tapering wall.
        course.cells = GridOf((course.bottom + course.top) / 2.0f, cell);
        course.filled = filled;
        // A stepped wall can leave a ledge around the next course, so its tops must stay open.
        course.covered = row + 1 < rows && !stepped;
        course.ForEachCell([&](Vector2Int at) {
            const Vector2Int along = course.FromCorner(at);
            Finish finish = facade.FinishOf(row, along.x + along.y);
            const bool footing = row == 0 && spec.Has("base");
            // Corner blocks count as posts only when corners or glass are asked for. Glass
            // replaces the finish of all but posts and the footing, so a glass wall without a
            // corner colour keeps its posts in the facade's finish.
            const bool post = course.IsCorner(at) && (corners || glass);
            if (post && corners && !footing) finish.color = *corners;
            if (glass && !post && !footing)
                finish = {*glass, Substance::glass, Pattern::none, true, false, Shading::glass};

            Shape shape = finish.Dress(course.Cell(at));
            for (Facet& face : shape.solids[0].faces) {
                if (post || face.exposure != Exposure::open || face.normal.y > 0.99f) continue;
                // Picks the axis the face runs along: x for a face towards z. A wall under 3 cells
                // wide has only corner cells, which would all count as 0, so they are passed as 1
                // instead.
                const int axis = std::abs(face.normal.z) > std::abs(face.normal.x) ? 0 : 1;
                facade.Decorate(shape, face, row, course.cells[axis] < 3 ? 1 : along[axis]);
            }
            site.Place(std::move(shape), finish);
        });
    }
    facade.AddDoor(size.y / 2);
    if (spec.Flag("battlements")) AddBattlements(site, course, site.FinishOf(spec, rows));
    // Uses the size really reached, not `top`: a stepped wall of one row keeps its bottom size
    // throughout.
    facade.AddRoof(height,
                   {{"size", {course.top.x, course.top.y}}, {"radius", std::min(course.top.x, course.top.y) / 2}});
}

void Parts::Hip(const Site& site, const Spec& spec) {
    constexpr float fascia = 2;  // The height of the eaves' blunt edge.
    const Vector2 size = ReadPlan(spec) + 2 * spec.Number("overhang", 4);
    // By default the shorter side shrinks to nothing and leaves a ridge: 48 by 30 ends as 18 by 0.
    // With the default height of 15 and no curve, all four slopes rise at 45 degrees.
    const Vector2 top = glm::max(spec.Pair("top", size - std::min(size.x, size.y)), 0.0f);
    const float height = spec.Length("height", std::min(size.x, size.y) / 2), curve = spec.Length("curve", 1);
    const float cell = spec.Length("cell", 17);
    const int rows = spec.Count("rows", CellsIn(height, 11));
    const std::optional<Color> trim = spec.Paint("trim");
    const auto planAt = [&](int row) { return Lerp(size, top, 1 - std::pow(1 - float(row) / float(rows), curve)); };

    for (int row = 0; row < rows; ++row) {
        Course course{planAt(row), planAt(row + 1), height * float(row) / float(rows),
                      height * float(row + 1) / float(rows)};
        course.cells = GridOf((course.bottom + course.top) / 2.0f, cell);
        course.covered = row + 1 < rows;
        // The last course has nothing above it, so it is filled to close the roof.
        course.filled = !course.covered;
        // Half the plan at the height of the fascia. Clipping the first row there makes its lowest
        // 2 units upright: a course 10 high going from 48 to 38 is 46 wide at that height, so it
        // is cut at 23 on either side. In later rows this is half the bottom plan.
        const Vector2 eaves = Lerp(course.bottom, course.top, row == 0 ? fascia / course.high : 0) / 2.0f;
        const Finish finish = site.FinishOf(spec, row);
        course.ForEachCell([&](Vector2Int at) {
            Solid solid = course.Cell(at);
            for (float side : {-1.0f, 1.0f}) {
                solid.Clip({Axis::right * side, eaves.x}, Exposure::open);
                solid.Clip({Axis::forward * side, eaves.y}, Exposure::open);
            }
            // Clipping can use up a thin rim block altogether.
            if (solid.empty()) return;
            Shape shape = finish.Dress(std::move(solid));
            for (Facet& face : shape.solids[0].faces) {
                if (trim && row == 0 && face.exposure == Exposure::open && face.normal.y < 0.99f) {
                    Motif::PaintBand(shape, face, fascia, *trim);
                }
            }
            site.Place(std::move(shape), finish);
        });
    }
}
