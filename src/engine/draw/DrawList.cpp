/*
 * Turns shapes, pictures and letters into screen-space vertices, four to a quad, and a list of
 * primitives that refer to them. A drawing method appends vertices under the current `state`, then
 * calls `Finish`, which makes one primitive of everything added since the last, or discards it
 * when nothing would show. Larger shapes lean on simpler ones: circles on `Box` or `Polygon`,
 * lines on `Box`, outlined polygons on lines. Boxes and sectors carry their measurements in pixels
 * for the shader, while a polygon's soft edge is made of geometry.
 */
#include "engine/draw/DrawList.h"

#include "engine/text/Font.h"

namespace {

constexpr float fringe = 1;             ///< Pixels of geometry beyond an edge, in which it fades.
constexpr float plainInteriorMin = 48;  ///< Pixels. A smaller interior is not worth its extra quads.

// Positive when `b` points anticlockwise of `a`, with y up.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

std::array<Vector2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// The unit vector at this angle from straight up: 0 gives (0, 1), a quarter turn gives (1, 0).
Vector2 Clockwise(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

/// Whether the corner at `i` of an anticlockwise ring can be cut off.
bool IsEar(std::span<const DrawList::Vertex> ring, size_t i) {
    const size_t n = ring.size();
    const Vector2 a = ring[(i + n - 1) % n].position, b = ring[i].position, c = ring[(i + 1) % n].position;
    // An inward corner is no ear. One on a straight line may go, as its triangle has no area.
    if (Cross(b - a, c - b) < 0) return false;
    for (size_t k = 2; k + 1 < n; ++k) {
        const Vector2 p = ring[(i + k) % n].position;
        // Points on the two outer edges do not stand in the way, but a point on the cut itself
        // does.
        if (Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0) return false;
    }
    return true;
}

}  // namespace

void DrawList::Clear() {
    // So that a few more letters in a quiet frame do not make it grow.
    vertexData.reserve(4096);
    primitiveData.reserve(1024);
    vertexData.clear();
    primitiveData.clear();
    state = {};
}

void DrawList::ClipTo(const Rect& rect, float radius) {
    // The clip is an upright box in pixels, so a turned `rect` clips to the box around it.
    const Rect pixels = state.transform.BoundsOf(rect);
    const Rect both{glm::max(pixels.min, state.clip.min), glm::min(pixels.max, state.clip.max)};
    // Areas that do not meet leave an empty clip rather than one with negative size, and `Finish`
    // then drops what is drawn.
    state.clip = {both.min, glm::max(both.min, both.max)};
    const Vector2 scale = state.transform.scale(), half = state.clip.size() * 0.5f;
    // The box is intersected with the former clip, but the radius replaces the former one.
    state.clipRadius = std::min({radius * std::min(scale.x, scale.y), half.x, half.y});
}

bool DrawList::IsVisible(const Rect& rect) const {
    return state.alpha > 0 && state.transform.BoundsOf(rect).Overlaps(state.clip);
}

uint32_t DrawList::Pack(Color color) const {
    color = color * state.tint;
    // Grey comes after the tint, so the tint's hue fades as well. The weights add up to 1, which
    // keeps white white.
    if (state.grey > 0) {
        const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = color.Mixed({luma, luma, luma, color.a}, state.grey);
    }
    const float alpha = Clamp01(color.a * state.alpha);
    return color.Shaded(alpha).WithAlpha(alpha).Packed();
}

void DrawList::Finish(Material material, Sprite sprite, const Glyph* glyph) {
    // Primitives lie end to end in the vertex array, so whatever follows the last one belongs to
    // this one. A method must therefore finish one primitive before it adds vertices for the next.
    const uint32_t first =
        primitiveData.empty() ? 0 : primitiveData.back().firstVertex + primitiveData.back().vertexCount;
    const std::span<Vertex> added = std::span(vertexData).subspan(first);
    if (added.empty()) return;

    Rect bounds{added[0].position, added[0].position};
    uint32_t anyColor = 0;
    for (const Vertex& vertex : added) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        anyColor |= vertex.color | vertex.outlineColor;
    }
    const Rect& clip = state.clip;
    if (!anyColor || !bounds.Overlaps(clip) || clip.size().x <= 0 || clip.size().y <= 0) {
        // Taking the vertices back keeps the array ending where the last primitive ends; otherwise
        // the next primitive would swallow them.
        vertexData.resize(first);
        return;
    }

    // A square inset by this much lies wholly inside the rounded corners.
    const float inset = state.clipRadius * 0.3f;
    // For a radius of 10 the inset is 3, which puts the corner 7 * 1.414 = 9.9 from the arc's
    // centre, just within it.
    const Rect safe{clip.min + inset, clip.max - inset};
    const bool clipped = !safe.Contains(bounds.min) || !safe.Contains(bounds.max);
    if (clipped) {
        for (Vertex& vertex : added) {
            vertex.clip = {clip.center(), clip.size() * 0.5f};
            vertex.clipRadius = state.clipRadius;
        }
        // The part beyond the clip is not seen, so the bounds shrink to it, with room for the
        // fading edge.
        bounds = {glm::max(bounds.min, clip.min - fringe), glm::min(bounds.max, clip.max + fringe)};
    }
    primitiveData.push_back({material, clipped, first, uint32_t(added.size()), bounds, sprite, glyph});
}

void DrawList::Box(const Rect& rect, const BoxStyle& style) {
    // The shader works in pixels, so that an edge is one pixel soft at any scale.
    const Vector2 scale = state.transform.scale(), half = rect.size() * 0.5f * scale;
    // Written as a negation so that NaN is refused too.
    if (!(half.x > 0.01f && half.y > 0.01f)) return;
    // Takes pixels around the box's centre to the screen: the scale is divided out here, while any
    // rotation stays.
    const Transform2D toScreen = state.transform * Transform2D::From(rect.center(), 0, 1.0f / scale);
    // The smaller scale serves for radii, outline and softness alike, so they stay even all round
    // a stretched box.
    const float unit = std::min(scale.x, scale.y), softness = style.softness * unit;
    const float outline = style.outline.width * unit;
    const Radii& radii = style.radii;
    // No radius exceeds half the shorter side; an overlarge one gives a pill.
    const Vector4 corners = glm::min(Vector4{radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft} * unit,
                                     std::min(half.x, half.y));
    const Vector4 shape{half, outline, 1 / std::max(1.0f, 2 * softness)};
    const uint32_t outlineColor = outline > 0 ? Pack(style.outline.color) : 0;

    const auto addQuad = [&](const Rect& part, uint32_t edgeColor) {
        const auto colorAt = [&](float y) {
            // Measured over the whole box and not the part, so that the gradient runs on unbroken
            // from frame to interior.
            return Pack(style.fill.bottom.Mixed(style.fill.top, InverseLerp(-half.y, half.y, y)));
        };
        const uint32_t bottom = colorAt(part.min.y), top = colorAt(part.max.y);
        for (const Vector2& p : CornersOf(part)) {
            const uint32_t color = p.y == part.min.y ? bottom : top;
            vertexData.push_back({toScreen * p, p, color, edgeColor, shape, corners});
        }
    };

    // A large box is a frame of four quads around an interior that needs no distance function.
    const Vector2 outer = half + softness + fringe;
    const float largestRadius = std::max({corners.x, corners.y, corners.z, corners.w});
    // The interior must clear the rounding, outline and soft edge. With radius 20 and neither of
    // the others, each side moves in by 20 * 0.3 + 1 = 7 pixels.
    const Vector2 inner = half - (largestRadius * 0.3f + outline + softness + fringe) - (outline + softness) * 0.42f;
    if (std::min(inner.x, inner.y) * 2 < plainInteriorMin) {
        addQuad({-outer, outer}, outlineColor);
        Finish(Material::box);
        return;
    }
    // Bottom and top span the full width, left and right only the gap between. The quads meet
    // without overlapping, so a translucent fill is not blended twice.
    const Rect sides[] = {{-outer, {outer.x, -inner.y}},
                          {{-outer.x, inner.y}, outer},
                          {{-outer.x, -inner.y}, {-inner.x, inner.y}},
                          {{inner.x, -inner.y}, {outer.x, inner.y}}};
    for (const Rect& side : sides) addQuad(side, outlineColor);
    Finish(Material::box);
    addQuad({-inner, inner}, 0);
    Finish(Material::flat);
}

void DrawList::Circle(Vector2 center, float radius, Fill fill, Outline outline, float softness) {
    const Vector2 scale = state.transform.scale();
    // Scales within one percent count as equal. A soft circle takes this way at any scale, since
    // `Polygon` has no softness.
    if (std::abs(scale.x - scale.y) < 0.01f * scale.x || softness > 0) {
        Box({center - radius, center + radius}, {fill, Radii::full, outline, softness});
        return;
    }
    // Stretched, a box would be a pill rather than an ellipse.
    std::array<Vector2, 40> points;
    // `Polyline` centres its lines on the points, so these move in by half the outline: radius 50
    // with outline 4 puts them at 48, and the line covers 46 to 50.
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = center + Clockwise(2 * pi * float(i) / points.size()) * (radius - outline.width / 2);
    Polygon(points, fill, outline);
}

void DrawList::Glow(Vector2 center, float radius, Color color) {
    // The soft edge reaches `radius / 2` to both sides of the half-sized circle, so the glow fades
    // from the centre out to `radius`.
    Circle(center, radius / 2, color, {}, radius / 2);
}

void DrawList::Sector(Vector2 center, float radius, const SectorStyle& style) {
    const Vector2 scale = state.transform.scale();
    const float unit = std::min(scale.x, scale.y);
    // The size of the sweep is used here and its sign only in `middle`: start 90 with sweep -60
    // covers 30 either side of 60.
    const float halfSweep = std::min(glm::radians(std::abs(style.sweepDegrees)) / 2, pi);
    const float outer = radius * unit, inner = style.innerRadius * unit;
    if (!(halfSweep > 0 && outer > inner && unit > 0)) return;

    // Local pixels have the slice's middle along y.
    const float middle = style.startDegrees + style.sweepDegrees / 2;
    const Transform2D toScreen = state.transform * Transform2D::From(center, -middle, Vector2(1 / unit));
    const bool whole = halfSweep >= pi;
    const float outline = style.outline.width * unit;
    // Without a hole, or for a full turn, the edge that is absent is moved far away so that
    // nothing fades at it.
    const Vector4 shape{inner > 0 ? inner : -1e4f, outer, outline, whole ? 1e4f : 0};
    const Vector4 corners{Clockwise(halfSweep), 0, 0};
    const auto add = [&](Vector2 p, Color fill) {
        const uint32_t color = Pack(fill);
        // Without an outline its colour repeats the fill's, so mixing the two changes nothing.
        vertexData.push_back({toScreen * p, p, color, outline > 0 ? Pack(style.outline.color) : color, shape, corners});
    };

    // A fan that hugs the slice; the shader draws the true curves inside it.
    const int steps = int(std::ceil(halfSweep / glm::radians(8.0f)));
    const float step = 2 * halfSweep / float(steps);
    // A chord dips to cos(step / 2) of its ends' distance, so the outer points move out until the
    // chord clears the arc. The inner chords dip towards the centre, which is harmless.
    const float near = std::max(0.0f, inner - fringe), far = (outer + fringe) / std::cos(step / 2);
    const auto addQuad = [&](Vector2 from, Vector2 to, Vector2 shift) {
        add(from * near, style.inner);
        add(from * far, style.outer);
        add(to * far + shift, style.outer);
        add(to * near + shift, style.inner);
    };
    for (int i = 0; i < steps; ++i)
        addQuad(Clockwise(-halfSweep + step * float(i)), Clockwise(-halfSweep + step * float(i + 1)), {});
    if (!whole) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vector2 edge = Clockwise(side * halfSweep);
            // Both ends share one direction, and the shift alone gives the quad width: a fringe
            // outside the straight edge for it to fade in.
            addQuad(edge, edge, Vector2{edge.y, -edge.x} * side * fringe);
        }
    }
    Finish(Material::sector);
}

void DrawList::Polygon(std::span<const Vector2> points, Fill fill, Outline outline) {
    if (points.size() < 3) return;
    // An outline covers the fill's edge, so only a bare fill needs a soft one.
    FillPolygon(points, fill, outline.width <= 0);
    if (outline.width > 0) Polyline(points, outline.width, outline.color, true);
}

void DrawList::FillPolygon(std::span<const Vector2> points, Fill fill, bool feather) {
    // Heights are taken before the transform, so the gradient turns with the shape.
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &Vector2::y);
    ring.clear();
    for (const Vector2& p : points) {
        const Vector2 position = state.transform * p;
        // Repeated points go, including a last one that closes the ring; an edge without length
        // could not be normalized below.
        if (!ring.empty() && (position == ring.back().position || position == ring.front().position)) continue;
        ring.push_back({position, {}, Pack(fill.bottom.Mixed(fill.top, InverseLerp(lowest.y, highest.y, p.y)))});
    }
    const size_t n = ring.size();
    if (n < 3) return;
    float area = 0;
    // Twice the signed area, negative for a clockwise ring. Ear cutting and the outward offsets
    // both need it anticlockwise.
    for (size_t i = 0; i < n; ++i) area += Cross(ring[i].position, ring[(i + 1) % n].position);
    if (area < 0) std::ranges::reverse(ring);

    if (feather) {
        // The edge becomes a strip one pixel wide that fades outwards. `local` holds each corner's half of it.
        for (size_t i = 0; i < n; ++i) {
            const Vector2 in = glm::normalize(ring[i].position - ring[(i + n - 1) % n].position);
            const Vector2 out = glm::normalize(ring[(i + 1) % n].position - ring[i].position);
            // On a straight run this is half a pixel outwards, and at a right angle half a pixel
            // from each edge. The floor of 0.25 keeps sharp corners from growing spikes.
            ring[i].local = Vector2{in.y + out.y, -in.x - out.x} * 0.5f / std::max(0.25f, 1 + glm::dot(in, out));
        }
        // The ring shrinks by half the strip, and the strip's outer side lies twice that offset
        // further out, so the fade is centred on the true edge. This precedes the cutting, which
        // uses up the ring.
        for (Vertex& corner : ring) corner.position -= corner.local;
        for (size_t i = 0; i < n; ++i) {
            const Vertex &a = ring[i], &b = ring[(i + 1) % n];
            vertexData.insert(vertexData.end(), {a, {a.position + a.local * 2.0f}, {b.position + b.local * 2.0f}, b});
        }
    }

    // Cuts one corner at a time until two are left. `refused` counts the corners turned down in a
    // row; once all have been, the next is cut regardless.
    for (size_t i = 0, refused = 0; ring.size() >= 3;) {
        const size_t left = ring.size();
        i %= left;
        // A ring that crosses itself may have no ear; cutting anyway still ends.
        if (refused++ < left && !IsEar(ring, i)) {
            ++i;
            continue;
        }
        const Vertex& next = ring[(i + 1) % left];
        // The last corner is repeated to make the triangle a quad, as all vertices come in fours.
        vertexData.insert(vertexData.end(), {ring[(i + left - 1) % left], ring[i], next, next});
        ring.erase(ring.begin() + ptrdiff_t(i));
        refused = 0;
    }
    Finish(Material::flat);
}

void DrawList::Line(Vector2 from, Vector2 to, float width, Color color) {
    // The transform is replaced below, and the caller's must be back afterwards.
    const Scope scope(*this);
    const Vector2 scale = state.transform.scale();
    const float half = width * std::min(scale.x, scale.y) / 2;
    from = state.transform * from;
    to = state.transform * to;
    const float length = glm::distance(from, to);
    // A line without length gets an arbitrary direction and becomes a dot.
    const Vector2 along = length > 0 ? (to - from) / length : Vector2{1, 0};
    // From here on the units are pixels, with x along the line, so a stretched transform does not
    // alter its thickness by direction.
    state.transform = {along, {-along.y, along.x}, from};
    // Round ends reach half the width beyond both points: 10 pixels long and 4 wide gives a box
    // from -2 to 12.
    Box({Vector2(-half), {length + half, half}}, {color, Radii::full});
}

void DrawList::Polyline(std::span<const Vector2> points, float width, Color color, bool closed) {
    // The round ends of neighbouring lines fill the joint between them.
    for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], width, color);
    // With two points the closing line would repeat the first.
    if (closed && points.size() > 2) Line(points.back(), points.front(), width, color);
}

void DrawList::AddPicture(const Rect& rect, Color color, Vector4 shape) {
    const uint32_t packed = Pack(color);
    // Pictures are stored top row first.
    const Vector2 across[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const auto corners = CornersOf(rect);
    for (size_t i = 0; i < 4; ++i) vertexData.push_back({state.transform * corners[i], across[i], packed, 0, shape});
}

void DrawList::Image(Sprite sprite, const Rect& rect, Color tint) {
    if (!sprite) return;
    // `Pack` greys only the tint, so the amount goes along in the vertex for the picture's own
    // colours.
    AddPicture(rect, tint, {state.grey, 0, 0, 0});
    Finish(Material::sprite, sprite);
}

void DrawList::Letter(const Glyph& glyph, Vector2 origin, float emSize, Color color, float grow) {
    // A glyph without a picture, such as a space, draws nothing.
    if (glyph.pixels.x == 0) return;
    // Coverage = texel * slope + bias: one half where the distance from the glyph is `grow`, over one pixel.
    const Vector2 scale = state.transform.scale();
    const float emPixels = emSize * (scale.x + scale.y) / 2;
    // The texel range covers twice the spread, so this is that distance in pixels. Were the spread
    // 0.1 at 40 pixels per em, the slope would be 8 and the bias -3.5, and a texel of 0.5 gives
    // coverage 0.5.
    const float slope = 2 * Glyph::spread * emPixels;
    // However small the text, coverage must reach zero before the picture's border.
    const float bias = std::min(0.5f + grow * emPixels - slope / 2, 0.0f);
    AddPicture({origin + glyph.area.min * emSize, origin + glyph.area.max * emSize}, color, {slope, bias, 0, 0});
    // Only the glyph's address is passed on, so the glyph must outlive its use by the list.
    Finish(Material::glyph, {}, &glyph);
}
