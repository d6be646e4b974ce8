/*
 * Turns shape parameters into the hull that the base collider keeps. A sphere is a capsule of
 * height 0, and a mesh gets its hull from the physics world, so `Physics` must already exist.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/World.h"

using Simulation::Hull;

BoxCollider::BoxCollider(Vector3 size, Vector3 center) : Collider(Hull::Box(size, center)) {}

SphereCollider::SphereCollider(float radius, Vector3 center) : Collider(Hull::Capsule(radius, 0, center)) {}

CapsuleCollider::CapsuleCollider(float radius, float height, Vector3 center)
    : Collider(Hull::Capsule(radius, height, center)) {}

MeshCollider::MeshCollider(const std::shared_ptr<const Mesh>& mesh)
    : Collider(Physics::Instance->world().HullOf(mesh)) {}

PlaneCollider::PlaneCollider() : Collider(std::make_shared<Hull>()) {}
