#pragma once

#include "engine/camera/SplinePositioner.h"

/// Drives its node round and round a path.
class SplineFollower : public SplinePositioner {
public:
    using SplinePositioner::SplinePositioner;

    void OnFrame() override;

    float speed = 30;  ///< Units a second; negative backs up.
    bool follow = true;
};
