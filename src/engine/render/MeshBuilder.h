#pragma once

#include "engine/render/FaceFrame.h"
#include "engine/render/Mesh.h"

/// Puts a mesh together from simple solids. `Paint`, `Smooth` and `At` hold for all that is added after them:
///
///     MeshBuilder().Paint(bark).Cylinder({}, 1, 8).Paint(leaf).Sphere({0, 11, 0}, 5).Build()
class MeshBuilder {
public:
    MeshBuilder& Paint(Surface value);
    MeshBuilder& Paint(Color color) { return Paint(Surface{color}); }
    /// Round solids get blended normals instead of facets.
    MeshBuilder& Smooth(bool value = true);
    /// Replaces the placement of what follows; `At({})` goes back to none.
    MeshBuilder& At(Vector3 position, Vector3 degrees = {}, Vector3 scale = Vector3{1});
    MeshBuilder& Placed(const Matrix4& matrix);

    /// A flat convex face whose `points` go round clockwise, seen from outside.
    MeshBuilder& Polygon(std::span<const Vector3> points) { return Polygon(points, FaceFrame::Of(points)); }
    MeshBuilder& Polygon(std::initializer_list<Vector3> points) { return Polygon({points.begin(), points.size()}); }
    MeshBuilder& Polygon(std::span<const Vector3> points, const FaceFrame& frame);

    /// A decal shows on its four upright faces only.
    MeshBuilder& Box(Vector3 center, Vector3 size);
    /// Always smooth.
    MeshBuilder& RoundedBox(Vector3 center, Vector3 size, float radius);
    /// A convex `outline` in x and y, in either direction, made `depth` thick along z around `center`.
    MeshBuilder& Prism(Vector3 center, std::span<const Vector2> outline, float depth);
    MeshBuilder& Prism(Vector3 center, std::initializer_list<Vector2> outline, float depth) {
        return Prism(center, {outline.begin(), outline.size()}, depth);
    }
    /// Turns a `profile` of (radius, height) points, bottom first, about the upright through `base`. Open ends are
    /// closed flat. Four `sides` make a square whose corners lie at the radius and whose walls face the axes.
    MeshBuilder& Lathe(Vector3 base, std::span<const Vector2> profile, int sides = 12);
    MeshBuilder& Lathe(Vector3 base, std::initializer_list<Vector2> profile, int sides = 12) {
        return Lathe(base, {profile.begin(), profile.size()}, sides);
    }
    MeshBuilder& Cylinder(Vector3 base, float radius, float height, int sides = 12);
    MeshBuilder& Cone(Vector3 base, float radius, float height, int sides = 12, float topRadius = 0);
    MeshBuilder& Sphere(Vector3 center, float radius, int sides = 12);
    /// A ball of 20 triangles, times four for each step of `detail`, whose corners stray by up to `roughness` of the
    /// radius: foliage, rocks, smoke.
    MeshBuilder& Ball(Vector3 center, float radius, int detail = 1, float roughness = 0);
    /// Lies flat.
    MeshBuilder& Torus(Vector3 center, float radius, float thickness, int sides = 16, int tubeSides = 8);
    /// A cylinder between two points.
    MeshBuilder& Rod(Vector3 from, Vector3 to, float radius, int sides = 6);
    /// A rod with round ends around the two points.
    MeshBuilder& Capsule(Vector3 from, Vector3 to, float radius, int sides = 12);
    /// Keeps the paint of `mesh`, multiplied by `tint`.
    MeshBuilder& Append(const Mesh& mesh, Color tint = {});

    bool empty() const { return vertices.empty(); }
    /// Leaves the builder without faces.
    MeshPtr Build();

private:
    void Push(Vertex vertex);
    void PushPainted(Vector3 position, Vector3 normal, Vector2 face, Vector2 faceSize);
    void Triangle(size_t a, size_t b, size_t c);
    /// A flat face that takes no decal.
    void Lid(std::span<const Vector3> points);
    void Revolve(Vector3 base, std::span<const Vector2> profile, int sides);
    void RevolveSmooth(Vector3 base, std::span<const Vector2> profile, int sides);
    void LatheAlong(Vector3 from, Vector3 to, std::span<const Vector2> profile, int sides);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Surface surface;
    Matrix4 placement;
    glm::mat3 normalPlacement;
    bool smooth = false, mirrored = false;
};
