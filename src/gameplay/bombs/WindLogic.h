#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

/// Tilts each level's gravity a little, and lets the particles below its node drift the same way.
class WindLogic : public Component, public SingleInstance<WindLogic> {
public:
    void PrepareWind();
    static Vector3 CurGravity() { return Instance->curGravity; }

private:
    Vector3 curGravity;
};
