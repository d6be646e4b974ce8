#pragma once

#include "engine/scene/Component.h"

class AudioSource;

/// A car that drives round the level, revving up and dropping back. Its node needs a `SplineFollower`.
class VehicleObject : public Component {
public:
    static constexpr float carOffset = 25;  ///< How far to the right of its node the car stands.

    void RefreshPitch();

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<AudioSource> source;
    float pitchStart = 1, pitchEnd = 1, pitchSpeed = 0, lerp = 0;
};
