#pragma once

#include "engine/scene/Component.h"
#include "gameplay/destruction/IPlaceble.h"

/// A surface that never breaks, but holds sticky bombs.
class ObjectPlaceble : public Component, public IPlaceble {
public:
    float Velocity() const override { return 0; }
    bool AddBomb(IBomb&) override { return true; }
    void ClearBombs() override {}
};
