#pragma once

#include "engine/physics/bullet/Convert.h"
#include "engine/scene/Ref.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include <optional>

class RigidBody;
class btDynamicsWorld;

namespace Simulation {

/// The simulation's side of a joint. It holds only while both bodies are in the world and one of them is simulated.
class Link {
public:
    /// Joins them at the origin of `child`'s node, as they stand now. Angles are in radians.
    Link(RigidBody& child, RigidBody& parent, float swing, float twist);

    void Refresh(btDynamicsWorld& world);
    void Release(btDynamicsWorld& world);

private:
    Ref<RigidBody> child, parent;
    btTransform inParent;  ///< The child's node as seen from the parent's.
    float swing, twist;
    std::optional<btConeTwistConstraint> constraint;
};

}  // namespace Simulation
