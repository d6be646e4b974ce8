// How a breakable object finds what it rests on, and what it does when that falls. The search runs once; after that
// the supports tell their dependents, so a standing building costs nothing.

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/Layers.h"
#include "gameplay/level/StaticValues.h"

namespace {

constexpr float bottomDepth = 0.5f;  ///< Vertices this close to the lowest one are the underside.
constexpr float rayInset = 0.1f;     ///< Side rays run this far below the underside; the last starts as far above it.
constexpr float sideReach = 0.75f, slopeReach = 5;  ///< Beyond the object's own extents.
constexpr float neighbourReach = 1.25f;             ///< Times the largest extent.
constexpr double groundStrength = 3;
constexpr int axisRays = 4, downRay = 8, slopeRays = 5;

/// How far the object reaches along ray `index`: two run along x, two along z, and the others across both.
float ExtentAlong(int index, Vector3 extents) {
    return index < 2 ? extents.x : index < axisRays ? extents.z : extents.x + extents.z;
}

}  // namespace

void ObjectBreak::RefreshFallCheck() {
    objectBreaksRay = {};
    const Vector3 bottom = BottomPoint(), extents = rend->bounds().extents();
    if (!IsNoStrong && !isDynamic && RestsOnGround(bottom)) {
        isStaticStart = false;
        isStaticGround = true;
        finalHealth *= groundStrength;
        return;
    }

    CastSupportRays(bottom, extents);
    if (std::ranges::any_of(objectBreaksRay, [](const ObjectBreak* support) { return support; })) {
        isStaticStart = false;
        return;
    }
    if (!IsBoxCollider) CastSlopeRays(bottom.y, extents);
    if (isDynamic) return;
    isStaticStart = true;
    FallWithNeighbours(extents);
}

Vector3 ObjectBreak::BottomPoint() const {
    const std::vector<Vertex>& vertices = rend->mesh()->vertices();
    const glm::mat3 turn = glm::mat3_cast(node().rotation());
    float minY = std::numeric_limits<float>::max();
    for (const Vertex& vertex : vertices) minY = std::min(minY, (turn * vertex.position).y);

    Vector3 sum;
    float count = 0;
    for (const Vertex& vertex : vertices) {
        const Vector3 point = turn * vertex.position;
        if (point.y > minY + bottomDepth) continue;
        sum += point;
        ++count;
    }
    return node().position() + Vector3{sum.x / count, minY, sum.z / count};
}

bool ObjectBreak::RestsOnGround(Vector3 bottom) const {
    const Ray down{bottom + Axis::up * bottomDepth, -Axis::up};
    return !Physics::Instance->Raycast(down, 2, Layers::maskObject) &&
           Physics::Instance->Raycast(down, 2, Layers::maskTerrain);
}

void ObjectBreak::CastSupportRays(Vector3 bottom, Vector3 extents) {
    bool found = false;
    for (int i = 0; i < downRay && !(i == axisRays && found); ++i) {
        const Ray ray{bottom - Axis::up * rayInset, StaticValues::RaycastDirections[i]};
        found |= FindSupport(i, ray, sideReach + ExtentAlong(i, extents));
    }
    FindSupport(downRay, {bottom + Axis::up * rayInset, StaticValues::RaycastDirections[downRay]}, 1);
}

void ObjectBreak::CastSlopeRays(float bottomY, Vector3 extents) {
    RefreshMeshCenter();
    for (int i = 0; i < slopeRays; ++i) {
        const Vector3 origin{meshCenter.x, bottomY + (i < axisRays ? -rayInset : rayInset), meshCenter.z};
        FindSupport(i, {origin, StaticValues::RaycastSlopeDirections[i]}, slopeReach + ExtentAlong(i, extents));
    }
}

bool ObjectBreak::FindSupport(int index, Ray ray, float length) {
    std::array<RayHit, 2> buffer;
    for (const RayHit& hit : Physics::Instance->RaycastAll(ray, length, supportMask(), buffer)) {
        ObjectBreak* support = hit.collider->node().Get<ObjectBreak>();
        if (!support || support == this) continue;  // A ray from a slanted underside can meet the object itself.
        objectBreaksRay[index] = support;
        support->AddObjectBreak([self = Ref<ObjectBreak>(this)] {
            if (self) self->VerifyFallDown();
        });
        return true;
    }
    return false;
}

void ObjectBreak::FallWithNeighbours(Vector3 extents) {
    RefreshMeshCenter();
    const float radius = neighbourReach * std::max({extents.x, extents.y, extents.z});
    std::array<Collider*, 512> buffer;
    for (const Collider* collider : Physics::Instance->OverlapSphere(meshCenter, radius, supportMask(), buffer)) {
        ObjectBreak* neighbour = collider->node().Get<ObjectBreak>();
        if (!neighbour) continue;
        neighbour->AddObjectBreak([self = Ref<ObjectBreak>(this)] {
            if (self) self->FallDown();
        });
    }
}

LayerMask ObjectBreak::supportMask() const {
    return smallObject ? Layers::maskObjectSmall : Layers::maskObject;
}

void ObjectBreak::VerifyFallDown() {
    int supports = 0;
    for (Ref<ObjectBreak>& support : objectBreaksRay) {
        if (support && !support->isStatic) support = nullptr;
        if (support) ++supports;
    }
    if (supports > 1 || (supports == 1 && Random::global().Range(0, 100) < 51)) return;
    timer_falldown = 0;
    falldown_delay = Random::global().Range(0.1f, 0.5f);
    goFallDown = true;
    SetEnabled(true);
}
