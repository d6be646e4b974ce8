#pragma once

#include "engine/scene/Component.h"
#include "gameplay/destruction/IObjectCallBack.h"

/// Makes the breakable object on its node a red gas barrel: only a blast can break it, and then it explodes.
class Barrel : public Component, public IObjectCallBack {
public:
    float health = 10;     ///< Before the level's scaling.
    float radius = 30;     ///< Of its blast, before the artifacts.
    float force = 45'000;  ///< The impulse on each body.

    void GoAwake() override;
    void GoPrepareObject() override;
    void GoActivateObject() override;
    void GoBreak() override;
    float Health() const override { return health; }
};
