#include "content/hands/GloveMeshes.h"

#include "engine/render/MeshBuilder.h"

#include <glm/gtx/spline.hpp>

namespace {

constexpr uint32_t sides = 10, bodyRings = 9, capRings = 3;
constexpr uint32_t rings = bodyRings + 2 * capRings, fingerCount = std::tuple_size_v<decltype(HandShape::fingers)>;
constexpr uint32_t perFinger = rings * sides;

/// The radius from the knuckle to the tip.
struct Girth {
    float root, tip;
};
constexpr Girth thumbGirth{0.45f, 0.34f}, fingerGirth{0.3f, 0.32f};

/// The second half of a mesh is the first again, swollen and inside out. It shows as a thin darker line around the
/// shape, which keeps the fingers apart.
void TraceContour(std::span<Vertex> vertices) {
    constexpr float thickness = 0.05f;
    constexpr uint32_t line = Color::Hex(0xDCA478).Packed();
    const size_t half = vertices.size() / 2;
    for (size_t i = 0; i < half; ++i) {
        // One normal for all, so that the line has one colour.
        vertices[half + i] = {
            .position = vertices[i].position + vertices[i].normal * thickness, .normal = Axis::right, .color = line};
    }
}

std::shared_ptr<Mesh> Contoured(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
    const auto half = uint32_t(vertices.size());
    for (size_t i = indices.size(); i > 0; --i) indices.push_back(half + indices[i - 1]);
    vertices.resize(2 * half);
    TraceContour(vertices);
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

/// On the smooth curve through `points`; `along` is 0..1.
Vector3 Along(const HandShape::Finger& points, float along) {
    const Vector3 padded[] = {2.0f * points[0] - points[1], points[0], points[1], points[2], points[3],
                              2.0f * points[3] - points[2]};
    const int span = std::min(int(along * 3), 2);
    return glm::catmullRom(padded[span], padded[span + 1], padded[span + 2], padded[span + 3], along * 3 - float(span));
}

/// A tube with a round cap at each end.
void Bend(std::span<Vertex> vertices, const HandShape::Finger& points, Girth girth, Vector3 mirror) {
    Vector3 across{0.3f, 0.2f, 1};
    for (uint32_t ring = 0; ring < rings; ++ring) {
        const uint32_t bodyRing = std::clamp(ring, capRings, capRings + bodyRings - 1);
        const float along = float(bodyRing - capRings) / (bodyRings - 1);
        const float capAngle = (float(ring) - float(bodyRing)) / capRings * pi / 2;
        const Vector3 center = Along(points, along) * mirror;
        const Vector3 ahead =
            Normalized(Along(points, Clamp01(along + 0.05f)) - Along(points, Clamp01(along - 0.05f))) * mirror;
        // Carried on from ring to ring, so that the tube does not twist.
        across = Normalized(across - ahead * glm::dot(across, ahead));
        for (uint32_t side = 0; side < sides; ++side) {
            const Vector3 out = glm::angleAxis(2 * pi * float(side) / sides, ahead) * across;
            Vertex& vertex = vertices[ring * sides + side];
            vertex.normal = out * std::cos(capAngle) + ahead * std::sin(capAngle);
            vertex.position = center + vertex.normal * Lerp(girth.root, girth.tip, along);
        }
    }
}

}  // namespace

MeshPtr GloveMeshes::Palm() {
    const MeshPtr pad = MeshBuilder().Smooth().At({}, {}, {1, 1.15f, 0.7f}).Sphere({}, 1, 24).Build();
    return Contoured(pad->vertices(), pad->indices());
}

MeshPtr GloveMeshes::Sleeve() {
    MeshBuilder mesh;
    mesh.Smooth().At({}, {}, {1, 1, 0.8f}).Lathe({}, {{0.8f, 0}, {0.7f, 0.3f}, {0.66f, 0.6f}, {0.5f, 1.1f}}, 20).At({});
    mesh.Paint({.color = {}, .tinted = false});
    mesh.Lathe({}, {{0.8f, -0.52f}, {1.02f, -0.46f}, {1.12f, -0.28f}, {1.12f, 0.02f}, {1.02f, 0.2f}, {0.6f, 0.26f}},
               24);
    mesh.Paint({.color = Color::Hex(0x3F9BF0), .tinted = false});
    // Two folds break up the highlight, which would otherwise make the cloth look like a pipe.
    return mesh
        .Lathe({},
               {{1.5f, -14},
                {1.36f, -3.2f},
                {1.16f, -2.3f},
                {1.22f, -1.8f},
                {1.06f, -1.35f},
                {1.1f, -0.85f},
                {0.85f, -0.4f}},
               24)
        .Build();
}

std::shared_ptr<Mesh> GloveMeshes::Fingers() {
    std::vector<uint32_t> indices;
    for (uint32_t ring = 0; ring < fingerCount * rings; ++ring) {
        if (ring % rings == rings - 1) continue;
        for (uint32_t side = 0; side < sides; ++side) {
            const uint32_t here = ring * sides + side, next = ring * sides + (side + 1) % sides;
            indices.insert(indices.end(), {here, next, here + sides, next, next + sides, here + sides});
        }
    }
    return Contoured(std::vector<Vertex>(fingerCount * perFinger), std::move(indices));
}

void GloveMeshes::BendFingers(Mesh& fingers, const HandShape& shape, Vector3 mirror) {
    fingers.Reshape([&](std::span<Vertex> vertices) {
        for (uint32_t i = 0; i < fingerCount; ++i) {
            Bend(vertices.subspan(i * perFinger), shape.fingers[i], i == 0 ? thumbGirth : fingerGirth, mirror);
        }
        TraceContour(vertices);
    });
}
