#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Ref.h"

#include <vector>

class btPersistentManifold;

namespace Simulation {

class Fixture;
class World;

/// Gathers the contacts and trigger crossings of a step, and tells the components once the step is over.
class Reporter {
public:
    Reporter();

    void AddTrigger(Fixture& fixture);
    void RemoveTrigger(Fixture& fixture);

    /// `manifold` has just got its first point, and the solver has not run yet.
    void NoteContact(const btPersistentManifold& manifold);
    void NoteCrossings(const World& world);
    void Deliver();

private:
    struct Touch {
        Ref<Collider> a, b;
        Vector3 point, normal, relativeVelocity;  ///< As `a` meets them.
    };
    struct Crossing {
        Ref<Collider> trigger, other;
        bool entered;
    };
    struct Trigger {
        Fixture* fixture;
        std::vector<Ref<Collider>> inside;
    };

    void FindInside(const World& world, Fixture& trigger);

    std::vector<Trigger> triggers;
    std::vector<Touch> touches;
    std::vector<Crossing> crossings;
    std::vector<Ref<Collider>> found;
};

}  // namespace Simulation
