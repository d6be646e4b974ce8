#pragma once

#include "engine/physics/Collider.h"

class Mesh;

// The shapes of collider. Sizes are in the node's own space and follow its scale.

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size, Vector3 center = {});
    explicit BoxCollider(const Bounds& box) : BoxCollider(box.size(), box.center()) {}
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vector3 center = {});
};

/// Stands along y. `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vector3 center = {});
};

/// The convex hull of a mesh. It is worked out once for each mesh and shared.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(const std::shared_ptr<const Mesh>& mesh);
};

/// Endless level ground at the node's height, solid all the way down. It must not be under a body.
class PlaneCollider : public Collider {
public:
    PlaneCollider();
};
