#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// On a trigger that fills a body of water: whatever falls in splashes.
class WaterSplash : public Component {
private:
    void OnTrigger(Collider& other) override;
};
