#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/IObjectCallBack.h"

/// Makes the breakable object on its node a loose prop that can be pushed about once the level starts. It has
/// weight from then on, or a nudge would leave it hanging in the air.
class ObjectDynamic : public Component, public IObjectCallBack {
public:
    float health = 10;

    void GoAwake() override { rb = node().GetInParent<RigidBody>(); }
    void GoPrepareObject() override { rb->SetSimulated(false); }
    void GoActivateObject() override {
        rb->SetSimulated(true);
        rb->SetUseGravity(true);
    }
    void GoBreak() override { rb->SetKinematic(true); }
    float Health() const override { return health; }

private:
    Ref<RigidBody> rb;
};
