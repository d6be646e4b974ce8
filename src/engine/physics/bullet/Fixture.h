#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Hull.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include <optional>

namespace Simulation {

class Actor;

/// A collider's shape as Bullet sees it: a shared hull at the node's scale, with its centre of mass at the origin.
class Fixture final : public btConvexInternalShape {
public:
    static constexpr float touchDistance = 0.2f;  ///< Shapes this close are in contact.

    Fixture(Collider& collider, std::shared_ptr<const Hull> hull);

    Collider& collider;
    const std::shared_ptr<const Hull> hull;
    Actor* actor = nullptr;                           ///< While the collider is on and solid.
    btTransform offset = btTransform::getIdentity();  ///< From the actor's centre of mass.
    int layer = 0;

    /// Returns whether the scale changed.
    bool SetScale(Vector3 nodeScale);
    Vector3 scale() const { return FromBullet(m_localScaling); }
    Vector3 halfSize() const { return hull->halfSize * scale(); }
    /// Where the collider's node puts it.
    btTransform NodePose() const;

    Vector3 ClosestPoint(const btTransform& pose, Vector3 point) const;
    bool Overlaps(const btTransform& pose, const Fixture& other, const btTransform& otherPose) const;
    /// `ray` has a unit direction.
    std::optional<RayHit> Raycast(const btTransform& pose, Ray ray, float maxDistance) const;

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* corners,
                                                           int count) const override;
    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override;
    void calculateLocalInertia(btScalar mass, btVector3& inertia) const override;
    btScalar getContactBreakingThreshold(btScalar) const override { return touchDistance; }
    const char* getName() const override { return "Fixture"; }

private:
    std::optional<RayHit> RaycastFaces(Ray local, float maxDistance) const;
    std::optional<RayHit> RaycastRound(Ray local, float maxDistance) const;
};

}  // namespace Simulation
