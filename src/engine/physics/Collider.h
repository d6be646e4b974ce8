#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

class RigidBody;
namespace Simulation {
class Actor;
class Fixture;
struct Hull;
}  // namespace Simulation

/// A convex shape on its node's layer; `SetEnabled` switches it. It belongs to the nearest body on or above its node,
/// and without one it is fixed scenery.
class Collider : public Component {
public:
    ~Collider() override;

    /// Null for fixed scenery.
    RigidBody* body() const { return owningBody; }

    bool isTrigger() const { return trigger; }
    /// A trigger stops nothing. It reports each solid collider that enters it, through `OnTrigger` on both
    /// sides; one of the two must be free to move.
    void SetTrigger(bool value);
    /// Called when a collider has left this trigger.
    std::function<void()> onTriggerExit;

    /// The bodies of the two colliders pass through each other from now on.
    void IgnoreCollision(Collider& other);
    bool Ignores(const Collider& other) const;
    bool ignoresAny() const { return !ignored.empty(); }

    /// `point` itself when it lies inside. Also answers while the collider is off.
    Vector3 ClosestPoint(Vector3 point) const;
    Bounds bounds() const;

    void OnEnabled() override { Rebind(); }
    void OnDisabled() override { Rebind(); }
    void OnMoved() override;
    void OnReparented() override { Rebind(); }
    void OnLayerChanged() override;

protected:
    explicit Collider(std::shared_ptr<const Simulation::Hull> hull);

private:
    friend class RigidBody;

    /// Joins the body that is now the nearest, or leaves it when switched off.
    void Rebind();

    bool trigger = false;
    Ref<RigidBody> owningBody;
    bool listedAsTrigger = false;
    std::vector<Ref<Collider>> ignored;
    std::unique_ptr<Simulation::Fixture> fixture;
    std::unique_ptr<Simulation::Actor> scenery;  ///< Stands in for a body when there is none.
};
