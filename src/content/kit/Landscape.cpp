/*
 * Makes scenery: ground patches, roads, a ring of mountains and scattered copies of other parts.
 * The first three consist of thin sheets, kept as decals of a shape without solids, while Scatter
 * builds its choices apart and copies their blocks. Roads record plots in the shared assembly and
 * Scatter keeps off them, so a road has to be built before the things that should avoid it. Random
 * numbers come from the site's one generator, so an added or reordered draw changes the scenery
 * that follows.
 */
#include "content/kit/Parts.h"
#include "engine/core/Random.h"

namespace {

// Turn 0 lies along +z and turn 0.25 along +x.
Vector3 Around(float turns, float radius, float y = 0) {
    return {radius * std::sin(2 * pi * turns), y, radius * std::cos(2 * pi * turns)};
}

void AddSheet(Shape& shape, std::vector<Vector3> corners, Surface surface) {
    Facet sheet = Facet::Facing(std::move(corners), Axis::up);
    if (sheet.empty()) return;
    sheet.Paint(surface);
    shape.decals.push_back(std::move(sheet));
}

/// Sheets have no solid behind them, so they are for scenery alone.
void PlaceSheets(const Site& site, const Spec& spec, Shape shape) {
    site.assembly.blocks.push_back({.shape = std::move(shape),
                                    .frame = site.frame,
                                    .shading = site.FinishOf(spec).shading,
                                    .anchor = site.anchor});
}

/// Cuts every corner off twice over, which leaves a smooth bend.
std::vector<Vector2> Rounded(std::vector<Vector2> points, bool closed) {
    // Each pass replaces a side by the points at a quarter and three quarters of it: a side from 0
    // to 8 leaves 2 and 6. A closed outline of 4 points grows to 8 and then 16. An open one also
    // keeps its two ends, so the road still reaches them.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vector2> cut;
        if (!closed) cut.push_back(points.front());
        // Adding 1 on the left avoids subtracting from an unsigned size. A closed outline has one
        // side more, from the last point back to the first.
        for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
            for (float share : {0.25f, 0.75f}) cut.push_back(Lerp(points[i], points[(i + 1) % points.size()], share));
        }
        if (!closed) cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

/// The middle line of a road, a point about every `stride`. A closed one ends with its first point.
std::vector<Vector3> ReadRoute(const Spec& spec, bool closed, float stride) {
    std::vector<Vector2> bends = Rounded(spec.Points("points", 2), closed);
    if (closed) bends.push_back(bends.front());
    std::vector<Vector3> route;
    for (size_t i = 0; i + 1 < bends.size(); ++i) {
        const float length = glm::distance(bends[i], bends[i + 1]);
        // A side of no length gives no points, so a repeated bend does not put the same point into
        // the route twice.
        const int steps = length > 0 ? Parts::CellsIn(length, stride) : 0;
        // The side's end is left out because the next side starts there; the very last point is
        // added after the loop.
        for (int step = 0; step < steps; ++step) {
            const Vector2 point = Lerp(bends[i], bends[i + 1], float(step) / float(steps));
            route.emplace_back(point.x, 0, point.y);
        }
    }
    if (route.empty()) spec.Fail("leads nowhere");
    route.emplace_back(bends.back().x, 0, bends.back().y);
    return route;
}

}  // namespace

void Parts::Patch(const Site& site, const Spec& spec) {
    const float radius = spec.Length("radius"), rough = spec.Number("rough", 0.2f);
    const Vector2 stretch = spec.Pair("stretch", Vector2{1});
    const int sides = std::max(spec.Count("sides", 9), 3);
    std::vector<Vector3> rim;
    for (int i = 0; i < sides; ++i) {
        // With radius 10 and the default roughness of 0.2, the rim lies between 8 and 12 from the
        // middle, before stretching.
        const float reach = radius * (1 + site.random.Range(-rough, rough));
        rim.push_back(Around((float(i) + 0.5f) / float(sides), reach) * Vector3{stretch.x, 1, stretch.y});
    }
    Shape shape;
    const Finish finish = site.FinishOf(spec);
    const Surface surface{Motif::Shade(finish.color, spec.Number("shade", 0)), finish.pattern};
    for (int i = 0; i < sides; ++i) AddSheet(shape, {{}, rim[i], rim[(i + 1) % sides]}, surface);
    // The triangles share the frame of the whole rim, so whatever is laid out by the frame spans
    // the patch as one instead of starting afresh in each triangle.
    for (Facet& sheet : shape.decals) sheet.frame = FaceFrame::Of(rim);
    PlaceSheets(site, spec, std::move(shape));
}

void Parts::Road(const Site& site, const Spec& spec) {
    const bool closed = spec.Flag("closed");
    const float half = spec.Length("width") / 2, verge = spec.Length("vergeWidth", 4);
    const std::optional<Color> vergeColor = spec.Paint("verge"), dashes = spec.Paint("dashes");
    const Color color = site.FinishOf(spec).color;
    const std::vector<Vector3> route = ReadRoute(spec, closed, 18);
    const size_t last = route.size() - 1;
    // The direction across the road at a point comes from its neighbours on both sides. Strips
    // that meet there use the same direction, so their edges join without a gap. On a closed road
    // the first and last points coincide, hence the step to `last - 1` or 1, which skips the twin;
    // an open end uses itself as the missing neighbour.
    const auto sideAt = [&](size_t i) {
        const Vector3 before = route[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const Vector3 after = route[i < last ? i + 1 : closed ? 1 : last];
        return Normalized(glm::cross(Axis::up, after - before));
    };

    Shape shape;
    for (size_t i = 0; i < last; ++i) {
        const auto strip = [&](float from, float to, float share, float lift, Color paint) {
            const Vector3 a = route[i] + Axis::up * lift, b = Lerp(route[i], route[i + 1], share) + Axis::up * lift;
            const Vector3 sa = sideAt(i), sb = sideAt(i + 1);
            AddSheet(shape, {a + sa * from, a + sa * to, b + sb * to, b + sb * from}, {paint});
        };
        strip(-half, half, 1, 0, color);
        if (vergeColor) strip(-half - verge, -half, 1, 0, *vergeColor), strip(half, half + verge, 1, 0, *vergeColor);
        // A dash covers the first half of a segment and leaves the rest as the gap. The lift of
        // 0.1 keeps it from lying in the same plane as the road.
        if (dashes) strip(-0.6f, 0.6f, 0.5f, 0.1f, *dashes);
        // The verge counts even when it has no colour: a half width of 5 and a verge of 4 reserve
        // a radius of 9.
        site.assembly.plots.push_back({site.frame.ToWorld(route[i]), half + verge});
        if (spec.Has("name")) site.assembly.routes[spec.Text("name")].push_back(site.frame.ToWorld(route[i]));
    }
    PlaceSheets(site, spec, std::move(shape));
}

void Parts::Range(const Site& site, const Spec& spec) {
    const float radius = spec.Length("radius"), depth = spec.Length("depth", 160);
    const Vector2 heights = spec.Pair("heights");
    const int peaks = spec.Count("peaks", 24, 200), steps = spec.Flag("sharp") ? 2 : 6;
    const std::optional<Color> cap = spec.Paint("cap");
    // By default the cap starts at the lowest possible peak height, so every peak reaches it.
    const float dip = spec.Number("dip", 0.55f), capHeight = spec.Number("capHeight", heights.x);

    // Saddles and peaks in turn, with eased slopes between them.
    std::vector<float> marks;
    // Even marks are saddles, odd ones peaks. With the default dip, a draw of 100 gives a peak of
    // 100 but a saddle of 45.
    for (int i = 0; i < 2 * peaks; ++i)
        marks.push_back(site.random.Range(heights.x, heights.y) * (i % 2 ? 1 : 1 - dip));
    const int count = peaks * steps;
    std::vector<Vector3> crest, shoulder, foot;
    for (int i = 0; i < count; ++i) {
        // `along` counts marks. Six steps place three columns from one mark to the next, at 0, 1/3
        // and 2/3; two steps place a column only on the marks themselves, which leaves no eased
        // slope. The last column stays below `2 * peaks`, and the mark after it wraps to the
        // first.
        const float along = 2 * float(i) / float(steps), turns = float(i) / float(count);
        const float height = Lerp(marks[size_t(along)], marks[(size_t(along) + 1) % marks.size()],
                                  glm::smoothstep(0.0f, 1.0f, glm::fract(along)));
        // Neighbours can approach each other by at most 0.6 of a column, so the crest's points
        // keep their order around the ring.
        const float sway = site.random.Range(-0.3f, 0.3f) / float(count);
        crest.push_back(Around(turns + sway, radius + depth, height));
        shoulder.push_back(Around(turns - sway, radius + depth * site.random.Range(0.35f, 0.6f), height * 0.55f));
        foot.push_back(Around(turns, radius));
    }

    const Color color = site.FinishOf(spec).color;
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        Shape shape;
        const auto slope = [&](const std::vector<Vector3>& corners) {
            AddSheet(shape, corners, {color});
            if (!cap || shape.decals.empty()) return;
            // The whole triangle is copied before the original is cut, as each half needs it: one
            // keeps what lies below the cap's height, the other what lies above.
            Facet top = shape.decals.back();
            shape.decals.back().Clip({Axis::up, capHeight});
            top.Clip({-Axis::up, -capHeight});
            if (!top.empty()) AddSheet(shape, top.corners, {*cap});
        };
        slope({foot[i], foot[next], shoulder[i]});
        slope({foot[next], shoulder[next], shoulder[i]});
        slope({shoulder[i], shoulder[next], crest[next]});
        slope({shoulder[i], crest[next], crest[i]});
        Site segment = site;
        // Each column is a block of its own, anchored at its foot rather than at the middle of the
        // ring.
        segment.anchor = site.frame.ToWorld(foot[i]);
        PlaceSheets(segment, spec, std::move(shape));
    }
}

void Parts::Scatter(const Site& site, const Spec& spec) {
    constexpr int variants = 6, attempts = 12;
    const Vector2 ring = spec.Pair("ring"), sizes = spec.Pair("sizes", Vector2{1}),
                  arc = spec.Pair("arc", Vector2{0, 360});
    const float clearance = spec.Number("clearance", 0), layers = spec.Number("layers", 0);
    const bool aligned = spec.Flag("aligned");

    // Each choice is built a few times, for its colours and its random shapes, and then only copied.
    std::vector<Assembly> choices;
    spec.ForEach("of", [&](const Spec& part) {
        for (int variant = 0; variant < variants; ++variant) {
            // The reference from `emplace_back` holds only until the list grows again, so each
            // workshop is finished within its own pass.
            Site workshop = site.Apart(choices.emplace_back());
            workshop.copy = variant;
            workshop.Build(part);
        }
    });
    if (choices.empty()) spec.Fail("\"of\" is missing");

    Random& random = site.random;
    const int amount = spec.Count("amount", 1, 2000);
    // The limit on tries ends the search when the ring is too full: 10 pieces get 120 tries, after
    // which fewer may stand.
    for (int placed = 0, tried = 0; placed < amount && tried < amount * attempts; ++tried) {
        const float turns = random.Range(arc.x, arc.y) / 360, radius = random.Range(ring.x, ring.y);
        // Aligned pieces turn to the nearest quarter: 0.3 turns gives 1.2, rounded to 1, so 90
        // degrees.
        const float yaw = aligned ? 90 * std::round(turns * 4) : random.Range(0.0f, 360.0f);
        // Later pieces sit higher: with 4 pieces and `layers` 20 the heights are 0, 5, 10 and 15.
        const Vector3 spot = Around(turns, radius, layers * float(placed) / float(amount));
        const Frame frame = site.frame * Frame{spot, AngleAxis(yaw, Axis::up), random.Range(sizes.x, sizes.y)};
        // The room grows with the piece's final scale. Without clearance, plots are neither
        // checked nor added.
        const float room = clearance * frame.scale;
        const auto taken = [&](const Assembly::Plot& plot) {
            return glm::distance(plot.center, frame.origin) < plot.radius + room;
        };
        if (room > 0 && std::ranges::any_of(site.assembly.plots, taken)) continue;
        if (room > 0) site.assembly.plots.push_back({frame.origin, room});

        const Assembly& choice = choices[random.Range(0, int(choices.size()))];
        // Blocks are taken by value, since the same choice may be placed again elsewhere.
        for (Assembly::Block block : choice.blocks) {
            block.frame = frame * block.frame;
            block.anchor = frame.origin;
            site.assembly.blocks.push_back(std::move(block));
        }
        for (const auto& marker : choice.markers) site.assembly.markers.push_back({marker.name, frame * marker.frame});
        ++placed;
    }
}
