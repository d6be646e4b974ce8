#pragma once

#include "engine/draw/Paint.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Transform2D.h"

#include <span>
#include <vector>

struct Glyph;

/// Antialiased flat shapes, back to front, ready for `DrawListRenderer`. It makes no GL call, and once it has grown
/// it is refilled without allocating. Shapes are given in local units; `state.transform` takes them to screen pixels,
/// which count from the bottom left.
class DrawList {
public:
    /// What applies to the shapes added next. Copy it, change it, and put the copy back.
    struct State {
        Transform2D transform;
        float alpha = 1;
        float grey = 0;                           ///< 1 drains all colour.
        Color tint;                               ///< Multiplies every colour.
        Rect clip{{-1e5f, -1e5f}, {1e5f, 1e5f}};  ///< Pixels.
        float clipRadius = 0;                     ///< Pixels.
    };
    State state;

    /// Puts the state back at the end of a block.
    class Scope {
    public:
        explicit Scope(DrawList& list) : list(list), saved(list.state) {}
        Scope(const Scope&) = delete;
        ~Scope() { list.state = saved; }

    private:
        DrawList& list;
        State saved;
    };

    /// Empties the list and resets the state.
    void Clear();
    /// Narrows the clip to a local rectangle. The clip stays upright on the screen and has one corner radius.
    void ClipTo(const Rect& rect, float radius = 0);
    /// Whether anything drawn in this local rectangle could show.
    bool IsVisible(const Rect& rect) const;

    void Box(const Rect& rect, const BoxStyle& style);
    /// With `Fill::None()` and an outline, a ring.
    void Circle(Vector2 center, float radius, Fill fill, Outline outline = {}, float softness = 0);
    /// Full colour at the centre, fading to nothing at `radius`.
    void Glow(Vector2 center, float radius, Color color);
    void Sector(Vector2 center, float radius, const SectorStyle& style);
    /// Any polygon that does not cross itself. The outline straddles the edge and has round joins.
    void Polygon(std::span<const Vector2> points, Fill fill, Outline outline = {});
    /// Round at both ends.
    void Line(Vector2 from, Vector2 to, float width, Color color);
    void Polyline(std::span<const Vector2> points, float width, Color color, bool closed = false);
    /// Stretches the sprite over `rect`; see `Sprite::FittedIn`.
    void Image(Sprite sprite, const Rect& rect, Color tint = {});
    /// One glyph with its pen at `origin`, fattened by `grow` ems. `TextLayout::Draw` draws whole texts.
    void Letter(const Glyph& glyph, Vector2 origin, float emSize, Color color, float grow = 0);

    // What the renderer reads.

    /// Each has a shader of its own, because software GL pays for every branch of a shared one.
    enum class Material : uint8_t { flat, box, sector, glyph, sprite };

    struct Vertex {
        Vector2 position;
        Vector2 local;                 ///< Pixels from the shape's centre, or 0..1 across a picture.
        uint32_t color, outlineColor;  ///< Premultiplied by alpha.
        Vector4 shape, corners;        ///< The material's parameters; see the shader.
        Vector4 clip;                  ///< Centre and half size.
        float clipRadius;
    };

    /// A run of quads, four vertices each, with one material.
    struct Primitive {
        Material material;
        bool clipped;  ///< False when the clip cannot touch it.
        uint32_t firstVertex, vertexCount;
        Rect bounds;
        Sprite sprite;
        const Glyph* glyph;
    };

    std::span<const Vertex> vertices() const { return vertexData; }
    std::span<const Primitive> primitives() const { return primitiveData; }

private:
    uint32_t Pack(Color color) const;
    /// Makes the vertices added since the last primitive into one, or drops them if the clip hides them.
    void Finish(Material material, Sprite sprite = {}, const Glyph* glyph = nullptr);
    void AddPicture(const Rect& rect, Color color, Vector4 shape);
    void FillPolygon(std::span<const Vector2> points, Fill fill, bool feather);

    std::vector<Vertex> vertexData;
    std::vector<Primitive> primitiveData;
    std::vector<Vertex> ring;  ///< Scratch for polygons.
};
