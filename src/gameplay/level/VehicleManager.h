#pragma once

#include "engine/scene/SingleInstance.h"
#include "framework/audio/AudioData.h"

/// What the cars on a world's road are made from, and where on it each one starts.
class VehicleManager : public Component, public SingleInstance<VehicleManager> {
public:
    /// A share of the road, 0.1 to 0.2 beyond the last one handed out; 0 once that has gone round.
    float GetCarPosition();

    std::vector<std::shared_ptr<const NodeTemplate>> objCars;  ///< The present world's. They drive along z.
    const Quillmere::AudioSystem::Clips audioEngineClips = Quillmere::AudioSystem::Clips::Load("loop/engine");

private:
    float carPos = 0;
};
