#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

/// Takes the speed out of the body on its node at every contact. A bomb that does not go off on impact then stays near
/// where it was thrown, instead of glancing off the wall into the fields.
class Thud : public Component {
    static constexpr float keptSpeed = 0.15f;

    void OnContact(const Contact&) override {
        RigidBody& body = *node().Get<RigidBody>();
        body.SetVelocity(body.velocity() * keptSpeed);
    }
};
