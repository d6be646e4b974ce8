/*
 * Turns lists of strokes into polygons on the unit square and paints them on faces as decals
 * floating just above the surface. Cover fits the drawing to one face and Project casts it onto
 * many; both go through Paint, which carries the outline onto the face's plane, clips it and
 * passes it to Lay. Add settles the order of overlapping strokes at load time, and the coat lifts
 * the whole drawing above earlier kinds of paintwork.
 */
#include "content/kit/Motif.h"

#include "content/kit/Spec.h"

namespace {

constexpr float coatThickness = 0.035f;
constexpr float edgeWidth = 0.7f;

std::vector<Vector2> ReadOutline(const Spec& stroke) {
    if (const Json* rect = stroke.Find("rect")) {
        const auto n = stroke.Numbers(*rect, "rect", 4, 4);
        return {{n[0], n[1]}, {n[2], n[1]}, {n[2], n[3]}, {n[0], n[3]}};
    }
    if (const Json* line = stroke.Find("line")) {
        const auto n = stroke.Numbers(*line, "line", 5, 5);
        const Vector2 from{n[0], n[1]}, to{n[2], n[3]};
        // `side` is half the line's width, at right angles to it. From (0, 0) to (1, 0) with width
        // 0.2 it is (0, 0.1), so the outline runs from y -0.1 to 0.1.
        const Vector2 side = glm::normalize(Vector2{from.y - to.y, to.x - from.x}) * n[4] / 2.0f;
        return {from - side, to - side, to + side, from + side};
    }
    if (stroke.Has("disc")) {
        const Vector3 disc = stroke.Triple("disc");
        const int sides = stroke.Count("sides", 12);
        std::vector<Vector2> outline;
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * pi * float(i) / float(sides);
            outline.push_back(Vector2{disc} + disc.z * Vector2{std::cos(angle), std::sin(angle)});
        }
        return outline;
    }
    return stroke.Points("poly", 3);
}

Rect Around(const std::vector<Vector2>& points) {
    Rect rect{points[0], points[0]};
    for (Vector2 point : points) rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    return rect;
}

void Lay(Shape& shape, Facet decal, Color color, int layer) {
    if (decal.empty()) return;
    decal.Paint({color});
    // The lift keeps decals out of each other's planes: layer 1 of a fitting is 3 + 1 coats up, or
    // 0.14.
    decal.Transform(decal.normal * coatThickness * float(layer), {}, 1);
    shape.decals.push_back(std::move(decal));
}

}  // namespace

Motif::Motif(const Spec& spec, const std::string& name) {
    spec.ForEach(name, [&](const Spec& entry) {
        Stroke stroke{ReadOutline(entry), entry.Paint("color"), entry.Number("shade", 0)};
        const Vector2 step = entry.Pair("step", Vector2{});
        for (int copies = entry.Count("count", 1); copies > 0; --copies) {
            Add(stroke);
            for (Vector2& point : stroke.outline) point += step;
        }
        // This has to follow the last key that is read, or valid keys would count as unread.
        entry.RejectUnread();
    });
}

void Motif::Add(Stroke stroke) {
    for (const Stroke& below : strokes) {
        const bool alike = below.color == stroke.color && below.shade == stroke.shade;
        // Bounding boxes stand in for the outlines, so a stroke may be raised by one that it only
        // comes near. Strokes of the same colour and shade can share a layer, as their overlap
        // does not show.
        if (Around(below.outline).Overlaps(Around(stroke.outline))) {
            stroke.layer = std::max(stroke.layer, below.layer + (alike ? 0 : 1));
        }
    }
    strokes.push_back(std::move(stroke));
}

void Motif::Paint(Shape& shape, const Facet& face, Vector3 corner, Vector3 right, Vector3 up, Coat coat) const {
    const Vector3 beam = glm::cross(right, up);
    for (const Stroke& stroke : strokes) {
        std::vector<Vector3> corners;
        for (Vector2 point : stroke.outline) {
            const Vector3 start = corner + right * point.x + up * point.y;
            // Slides the point along the beam, at right angles to the drawing, until it meets the
            // face. Dividing by the dot product cancels the beam's length and allows for a slanted
            // face, but the beam must not run parallel to it.
            corners.push_back(start - beam * face.plane().Distance(start) / glm::dot(beam, face.normal));
        }
        Facet decal = Facet::Facing(std::move(corners), face.normal);
        for (size_t edge = 0; edge < face.corners.size(); ++edge) decal.Clip(face.EdgePlane(edge));
        Lay(shape, std::move(decal), Shade(stroke.color.value_or(face.surface.color), stroke.shade),
            coat + stroke.layer);
    }
}

void Motif::Cover(Shape& shape, const Facet& face, Coat coat) const {
    const FaceFrame& f = face.frame;
    // This corner lacks its part along the normal; Paint supplies it by moving the points onto the
    // plane.
    Paint(shape, face, f.right * f.corner.x + f.up * f.corner.y, f.right * f.size.x, f.up * f.size.y, coat);
}

void Motif::Project(Shape& shape, Vector3 corner, Vector3 right, Vector3 up, float reach) const {
    // The order of the product makes the normal point back at the viewer: with right +x and up +y
    // it is -z.
    const Plane screen = Plane::Through(corner, glm::cross(up, right));
    for (const Solid& solid : shape.solids) {
        for (const Facet& face : solid.faces) {
            const bool lit = face.exposure == Exposure::open && glm::dot(face.normal, screen.normal) > 0.4f;
            // Paint adds only decals, so the solids being looped over stay put.
            if (lit && std::abs(screen.Distance(face.center())) <= reach)
                Paint(shape, face, corner, right, up, signCoat);
        }
    }
}

void Motif::PaintEdges(Shape& shape, const Facet& face) {
    if (face.area() < 12) return;
    // Each strip is cut from what the earlier ones left, so strips never overlap at the corners
    // and can share one coat.
    Facet rest = face;
    for (size_t edge = 0; edge < face.corners.size(); ++edge) {
        Plane inset = face.EdgePlane(edge);
        inset.offset -= edgeWidth;
        Facet strip = rest;
        strip.Clip(inset.Flipped());
        rest.Clip(inset);
        const float upward = glm::dot(inset.normal, face.frame.up);
        const float sideShade = glm::dot(inset.normal, face.frame.right) < 0 ? 0.16f : -0.14f;
        // Upper edges are lit and lower ones dark; the rest are lighter on the left than on the
        // right.
        const float shade = upward > 0.7f ? 0.28f : upward < -0.7f ? -0.2f : sideShade;
        Lay(shape, std::move(strip), Shade(face.surface.color, shade), edgeCoat);
    }
}

void Motif::PaintBand(Shape& shape, const Facet& face, float height, Color color) {
    Facet band = face;
    // Measured from the face's lowest corner: one at y 2 with height 1.5 is painted up to 3.5.
    band.Clip({Axis::up, std::ranges::min(face.corners, {}, [](Vector3 corner) { return corner.y; }).y + height});
    Lay(shape, std::move(band), color, trimCoat);
}

Color Motif::Shade(Color color, float amount) {
    return color.Mixed(amount > 0 ? Color{} : Color::Hex(0x23204A), std::abs(amount));
}
