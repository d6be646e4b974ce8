#include "content/hands/Glove.h"

#include "content/hands/HandSkins.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

#include <glm/gtx/spline.hpp>

namespace {

constexpr float fingerRadius = 0.3f, thumbRadius = 0.35f;
const Vector3 palmRadii{0.98f, 1.12f, 0.66f};

/// Adds an inside-out shell, which shows as a thin darker line around the shape and so keeps the fingers apart.
MeshPtr Contoured(const MeshPtr& mesh, float thickness) {
    constexpr Color line = Color::Hex(0xE6A070);
    std::vector<Vertex> vertices = mesh->vertices();
    std::vector<uint32_t> indices = mesh->indices();
    const auto first = uint32_t(vertices.size());
    for (Vertex vertex : mesh->vertices()) {
        vertex.position += vertex.normal * thickness;
        vertex.normal = -vertex.normal;
        vertex.color = line.Packed();
        vertices.push_back(vertex);
    }
    for (auto index = mesh->indices().rbegin(); index != mesh->indices().rend(); ++index)
        indices.push_back(first + *index);
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

/// An open tube of radius 1 from the origin to z = 1.
MeshPtr Tube() {
    constexpr uint32_t sides = 10;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < sides; ++i) {
        const Vector3 out{std::cos(2 * pi * float(i) / sides), std::sin(2 * pi * float(i) / sides), 0};
        vertices.insert(vertices.end(), {{out, out}, {out + Axis::forward, out}});
        const uint32_t here = 2 * i, next = 2 * ((i + 1) % sides);
        indices.insert(indices.end(), {here, next, here + 1, next, next + 1, here + 1});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

/// From the wrist down its -y.
MeshPtr Sleeve() {
    const Surface cloth{.color = Color::Hex(0x3F9BF0), .tinted = false}, cuff{.color = {}, .tinted = false};
    return MeshBuilder()
        .Smooth()
        .Lathe({}, {{0.72f, 0}, {0.68f, 0.4f}, {0.6f, 0.9f}}, 16)
        .Paint(cuff)
        .Lathe({}, {{0.8f, -0.62f}, {1.02f, -0.56f}, {1.12f, -0.38f}, {1.12f, -0.08f}, {1.02f, 0.1f}, {0.7f, 0.16f}},
               20)
        .Paint(cloth)
        .Lathe({}, {{1.5f, -14}, {1.25f, -3.5f}, {1.05f, -1.2f}, {0.9f, -0.5f}}, 20)
        .Build();
}

Vector3 MirrorOf(Glove::Side side) {
    return {side == Glove::Side::left ? -1 : 1, 1, 1};
}

/// On the smooth curve through `points`; `along` is 0..1.
Vector3 Along(const HandShape::Finger& points, float along) {
    const Vector3 padded[] = {2.0f * points[0] - points[1], points[0], points[1], points[2], points[3],
                              2.0f * points[3] - points[2]};
    const int span = std::min(int(along * 3), 2);
    return glm::catmullRom(padded[span], padded[span + 1], padded[span + 2], padded[span + 3], along * 3 - float(span));
}

}  // namespace

Glove& Glove::Build(Node& parent, Side side) {
    static const MeshPtr ball = Contoured(MeshBuilder().Smooth().Sphere({}, 1, 10).Build(), 0.16f);
    static const MeshPtr pad = Contoured(MeshBuilder().Smooth().Sphere({}, 1, 20).Build(), 0.05f);
    static const MeshPtr rod = Contoured(Tube(), 0.16f), arm = Sleeve();

    Glove& glove = parent.AddChild(side == Side::left ? "Left" : "Right").Add<Glove>(side);
    glove.body = glove.node().AddChild("Glove");
    const MaterialPtr skin = HandSkin(0);
    const auto part = [&](const MeshPtr& mesh) -> Node& {
        return glove.skinned.emplace_back(glove.body->AddChild("Part").Add<MeshRenderer>(mesh, skin))->node();
    };
    glove.palm = part(pad);
    glove.palm->SetLocalScale(palmRadii);
    glove.sleeve = part(arm);
    for (Chain& finger : glove.fingers) {
        for (Ref<Node>& node : finger.balls) node = part(ball);
        for (Ref<Node>& node : finger.rods) node = part(rod);
    }
    return glove;
}

void Glove::Place(Node& node, Side side, const HandPose& pose) {
    // Standing as far off as the lens asks keeps the hands' size the same share of the screen's height.
    const Camera* camera = node.GetInParent<Camera>();
    const float distance = HandPose::halfHeight / std::tan(glm::radians(camera->fieldOfView / 2));
    const float extraWidth = HandPose::halfHeight * std::min(Platform::Instance->aspect(), 1.15f) - HandPose::halfWidth;
    const Vector3 mirror = MirrorOf(side);
    const Vector3 position = (pose.position + Vector3{extraWidth * pose.spread, 0, distance}) * mirror;
    node.SetLocalPosition(position);
    node.SetLocalRotation(LookRotation(position * Vector3{pose.spread, 1, 1}) *
                          Euler(pose.degrees * Vector3{1, mirror.x, mirror.x}));
}

void Glove::SetVisible(bool visible) {
    body->SetActive(visible);
}

void Glove::SetPose(const HandPose& pose) {
    current = pose;
    Place(node(), side, pose);
    const HandShape& shape = pose.shape;
    const Vector3 mirror = MirrorOf(side);

    // Both point away from the wrist and keep their flat side to the eye.
    const Vector3 length = Normalized(shape.palm - shape.wrist) * mirror;
    palm->SetLocalPosition(shape.palm * mirror);
    palm->SetLocalRotation(LookRotation(Axis::forward - length * length.z, length));
    const Vector3 arm = Normalized(shape.wrist - shape.elbow) * mirror;
    sleeve->SetLocalPosition(shape.wrist * mirror);
    sleeve->SetLocalRotation(LookRotation(Axis::forward - arm * arm.z, arm));
    for (size_t i = 0; i < fingers.size(); ++i)
        Bend(fingers[i], shape.fingers[i], i == 0 ? thumbRadius : fingerRadius, mirror);
}

void Glove::Bend(Chain& chain, const HandShape::Finger& points, float radius, Vector3 mirror) {
    for (int i = 0; i <= rodsPerFinger; ++i) {
        chain.balls[i]->SetLocalPosition(Along(points, float(i) / rodsPerFinger) * mirror);
        chain.balls[i]->SetLocalScale(radius);
    }
    for (int i = 0; i < rodsPerFinger; ++i) {
        const Vector3 from = chain.balls[i]->localPosition(), span = chain.balls[i + 1]->localPosition() - from;
        chain.rods[i]->SetLocalPosition(from);
        chain.rods[i]->SetLocalRotation(LookRotation(span));
        chain.rods[i]->SetLocalScale({radius, radius, glm::length(span)});
    }
}
