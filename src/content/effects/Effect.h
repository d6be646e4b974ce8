#pragma once

#include "engine/particles/ParticleSettings.h"

#include <string>

/// Particle systems that play together on one node.
struct Effect {
    std::string name;
    std::vector<ParticleSettings> layers;
    float scale = 1;  ///< Of the node that the layers play on, when the effect itself is played at scale 1.
};
