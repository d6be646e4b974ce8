/*
 * Copies the triangles of many still renderers into a few shared meshes and afterwards changes
 * only the index lists of those. Combine fills the parts through Add, and Build turns them into
 * meshes with a renderer each. OnLateFrame sorts the members by depth once the view has turned,
 * and calls Refresh when the batch is dirty. Refresh picks the index runs to draw and lets
 * displaced members draw themselves, and OnDestroyed gives all members back to their own drawing.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Placement.h"
#include "engine/scene/Node.h"

namespace {

/// Members are put in order again once the view has turned this far, in degrees.
constexpr float turnToSort = 30;

/// Whatever shows the same way in a picture may share a part.
bool Alike(const Material& a, bool aShadows, bool aBare, const Material& b, bool bShadows, bool bBare) {
    // The tint and the kind of pattern are not compared, since Add writes both into the vertices.
    return a.shading == b.shading && a.fog == b.fog && a.pattern.has_value() == b.pattern.has_value() &&
           aShadows == bShadows && (a.shading != Shading::glossy || aBare == bBare);
}

bool Bare(const Mesh& mesh) {
    return mesh.indices(Detail::none).size() == mesh.indices().size();
}

}  // namespace

StaticBatch& StaticBatch::Combine(std::span<Node* const> nodes, Node& root) {
    StaticBatch& batch = root.Add<StaticBatch>();
    const Matrix4 toRoot = glm::inverse(root.matrix());
    // A renderer reached twice is refused the second time, because its `batch` is set by then.
    // Build adds its own renderers after this loop, so they are not gathered even if `root` is
    // among the nodes.
    for (Node* node : nodes) {
        for (MeshRenderer* renderer : node->GetAllInChildren<MeshRenderer>()) batch.Add(*renderer, toRoot);
    }
    batch.Build(root);
    return batch;
}

void StaticBatch::Add(MeshRenderer& renderer, const Matrix4& toRoot) {
    const Material& paint = *renderer.material();
    const bool seeThrough = paint.shading == Shading::glass || paint.shading == Shading::water || paint.tint.a < 1;
    if (!renderer.running() || !renderer.mesh() || renderer.batch || renderer.layer != RenderLayer::world ||
        seeThrough) {
        return;
    }
    const Mesh& mesh = *renderer.mesh();
    const bool bare = Bare(mesh);
    auto part = std::ranges::find_if(parts, [&](const Part& part) {
        return Alike(part.look, part.castShadows, part.bare, paint, renderer.castShadows, bare);
    });
    if (part == parts.end()) {
        // The members' paint is worked into the vertices, which the part's own material leaves as they are.
        Material look{.shading = paint.shading, .fog = paint.fog};
        // Set to none and not left empty, because Alike compares has_value and later patterned
        // members have to find this part.
        if (paint.pattern) look.pattern = Pattern::none;
        part = parts.insert(parts.end(), {.look = look, .castShadows = renderer.castShadows, .bare = bare});
    }

    const Matrix4 matrix = renderer.node().matrix(), toPart = toRoot * matrix;
    const glm::mat3 turn{toPart}, turnNormal = NormalTurn(turn);
    const auto first = uint32_t(part->vertices.size());
    // `fade` keeps the top byte of the tint and fills the others, so 0xFF2040C0 becomes 0xFFFFFFFF
    // and an untinted vertex keeps its own colour.
    const uint32_t tint = paint.tint.Packed(), fade = tint | 0x00FFFFFF;
    for (const Vertex& vertex : mesh.vertices()) {
        Vertex& placed = part->vertices.emplace_back(vertex);
        placed.position = Vector3{toPart * Vector4{vertex.position, 1}};
        placed.normal = turnNormal * vertex.normal;
        placed.color = MultiplyPacked(vertex.color, vertex.tinted ? tint : fade);
        if (vertex.tinted) placed.pattern = paint.pattern.value_or(vertex.pattern);
        placed.tinted = false;
    }
    // Mirroring reverses a triangle's winding, so its second and third corners are swapped: 0, 1,
    // 2 goes in as 0, 2, 1.
    const bool mirrored = glm::determinant(turn) < 0;
    const auto firstIndex = uint32_t(part->indices.size());
    const std::vector<uint32_t>& own = mesh.indices();
    for (size_t i = 0; i + 2 < own.size(); i += 3) {
        part->indices.insert(part->indices.end(), {first + own[i], first + own[i + (mirrored ? 2 : 1)],
                                                   first + own[i + (mirrored ? 1 : 2)]});
    }
    // The part is held by its index because `parts` may still grow and move. Refresh only compares
    // the mesh pointer and never follows it.
    members.push_back({renderer, &mesh, paint, matrix, renderer.bounds().center(), size_t(part - parts.begin()),
                       firstIndex, uint32_t(own.size())});
    renderer.batch = this;
    renderer.batched = true;
    renderer.SetListed(false);
}

void StaticBatch::Build(Node& root) {
    for (Part& part : parts) {
        // The indices are copied, not moved, because Refresh cuts each member's run out of them.
        part.mesh = std::make_shared<Mesh>(std::move(part.vertices), part.indices);
        part.vertices = {};
        part.kept.reserve(part.indices.size());
        Node& node = root.AddChild("Static batch");
        part.drawer = node;
        MeshRenderer& renderer = node.Add<MeshRenderer>(part.mesh, MakeMaterial(part.look));
        renderer.castShadows = part.castShadows;
        renderer.batch = this;  // So that a later batch around it leaves it alone.
    }
    order.resize(members.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    drawn = int(members.size());
}

void StaticBatch::OnLateFrame() {
    if (const Camera* camera = Camera::main()) {
        const Vector3 forward = camera->node().forward();
        // The limit is the cosine of 30 degrees, about 0.87. Only turning counts: moving the
        // camera shifts every member's depth by the same amount and leaves their order alone.
        if (glm::dot(forward, sortedAlong) < std::cos(glm::radians(turnToSort))) {
            sortedAlong = forward;
            std::ranges::sort(order, {}, [&](size_t i) { return glm::dot(members[i].center, forward); });
            dirty = true;
        }
    }
    // The flag is cleared before the refresh, so a change reported during it is kept for the next
    // frame.
    if (std::exchange(dirty, false)) Refresh();
}

void StaticBatch::Refresh() {
    for (Part& part : parts) part.kept.clear();
    drawn = 0;
    for (size_t i : order) {
        const Member& member = members[i];
        MeshRenderer* renderer = member.renderer.get();
        if (!renderer) continue;
        const bool inPlace = renderer->mesh().get() == member.mesh && *renderer->material() == member.paint &&
                             renderer->node().matrix() == member.matrix;
        renderer->batched = inPlace;
        // A member that is switched off is neither listed here nor copied below.
        renderer->SetListed(renderer->running() && !inPlace);
        if (!inPlace || !renderer->running()) continue;
        std::vector<uint32_t>& kept = parts[member.part].kept;
        const auto run = std::span(parts[member.part].indices).subspan(member.firstIndex, member.indexCount);
        kept.insert(kept.end(), run.begin(), run.end());
        ++drawn;
    }
    for (Part& part : parts) part.mesh->SetIndices(part.kept);
}

void StaticBatch::OnDestroyed() {
    for (const Part& part : parts) {
        if (part.drawer) part.drawer->Destroy();
    }
    for (const Member& member : members) {
        MeshRenderer* renderer = member.renderer.get();
        if (!renderer) continue;
        // While this is set, Combine passes the renderer over.
        renderer->batch = nullptr;
        renderer->batched = false;
        renderer->SetListed(renderer->running());
    }
}
