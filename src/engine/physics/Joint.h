#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

class RigidBody;
namespace Simulation {
class Link;
}

/// A ball joint with limits, as in a shoulder, between the body on its node and another. It pivots about its node's
/// origin and twists about the node's y axis; the pose in which it is created is the middle of its range. The two
/// bodies pass through each other.
class Joint : public Component {
public:
    Joint(RigidBody& connected, float swingDegrees, float twistDegrees);
    ~Joint() override;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<RigidBody> connected;
    float swingDegrees, twistDegrees;
    std::unique_ptr<Simulation::Link> link;
};
