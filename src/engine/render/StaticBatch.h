#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <span>

class MeshRenderer;

/// Draws still meshes as a few large ones: their vertices are placed once, and a picture lists one mesh for each kind
/// of surface however many members there are. A member that is switched off leaves its triangles out; one that is
/// moved, or painted otherwise, draws itself for as long as it is away from where it was batched.
class StaticBatch : public Component {
public:
    /// Batches the running mesh renderers at and below `nodes` under `root`. See-through and rippling ones, and those
    /// that a batch holds already, are left as they are.
    static StaticBatch& Combine(std::span<Node* const> nodes, Node& root);

    /// Members that it draws now.
    int drawnMembers() const { return drawn; }

    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    friend class MeshRenderer;

    /// Members that look alike on screen share one mesh, and so one entry in a picture.
    struct Part {
        Material look;
        bool castShadows, bare;
        std::vector<Vertex> vertices;   ///< While it is being built.
        std::vector<uint32_t> indices;  ///< Of all its members, one member after the other.
        std::vector<uint32_t> kept;     ///< Of the members that it draws.
        std::shared_ptr<Mesh> mesh;
        Ref<Node> drawer;  ///< Carries the renderer that draws the part.
    };
    struct Member {
        Ref<MeshRenderer> renderer;
        const Mesh* mesh;
        Material paint;
        Matrix4 matrix;  ///< Where it was batched.
        Vector3 center;
        size_t part;
        uint32_t firstIndex, indexCount;
    };

    void Add(MeshRenderer& renderer, const Matrix4& toRoot);
    void Build(Node& root);
    /// One of the members changed; they are all looked at again before the next picture. Members that move may tell it
    /// from several threads at once.
    void Changed() { std::atomic_ref(dirty).store(true, std::memory_order_relaxed); }
    void Refresh();

    std::vector<Part> parts;
    std::vector<Member> members;
    std::vector<size_t> order;  ///< Of `members`: near ones first, so that what they hide is never shaded.
    Vector3 sortedAlong;        ///< The view's direction when they were put in order.
    int drawn = 0;
    bool dirty = true;
};
