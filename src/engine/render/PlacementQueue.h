#pragma once

#include "engine/core/Workers.h"
#include "engine/render/Placement.h"
#include "engine/render/VertexPool.h"

#include <array>

/// The meshes whose vertices a picture must place again, placed together once every view has chosen what it draws,
/// on several threads: after a blast that is a thousand moving pieces and as many crumbs and puffs of dust.
class PlacementQueue {
public:
    /// Shades from edge on to face on, as `Facing` reads them.
    using Shades = std::array<uint32_t, 25>;

    PlacementQueue();

    /// Writes `mesh`, moved by `matrix` and painted with `paint`, over `at` in `into`; or, with no `paint`, moves the
    /// vertices already there and keeps their paint. `mesh` and `into` must last until `Place`, and `into` must not
    /// shrink; it may grow.
    void Add(const Mesh& mesh, const Matrix4& matrix, std::optional<Material> paint, std::vector<WorldVertex>& into,
             VertexPool::Range at);
    /// The same, and with `shades` shaded by how squarely each vertex faces `toEye` (in the mesh's own space).
    void Add(const Mesh& mesh, const Matrix4& matrix, const Material& paint, std::vector<WorldVertex>& into,
             VertexPool::Range at, Vector3 toEye, const Shades* shades);
    /// The work in batches of several meshes, each of which may be placed on another thread; then `Clear`.
    size_t batches() const;
    void Place(size_t batch);
    void Clear();
    /// For the work of a picture that is shared out.
    Workers& workers() { return helpers; }

private:
    struct Job {
        const Mesh* mesh;
        std::vector<WorldVertex>* into;
        VertexPool::Range at;
        Matrix4 matrix;
        std::optional<Material> paint;
        Vector3 toEye;
        int shades = -1;  ///< Into `shadeSets`, or none.
    };

    std::vector<Job> jobs;
    std::vector<Shades> shadeSets;
    Workers helpers;
};
