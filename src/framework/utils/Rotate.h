#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Ostrel::Marlock {

/// Keeps its node turning about its own axes, in scaled time.
class Rotate : public Component {
public:
    explicit Rotate(Vector3 eulerAngles = {}, float speed = 1) : speed(speed), eulerAngles(eulerAngles) {}

    void OnFrame() override;

    float speed;
    Vector3 eulerAngles;  ///< Degrees a second at speed 1.
};

}  // namespace Ostrel::Marlock

using Ostrel::Marlock::Rotate;
