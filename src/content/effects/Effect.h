#pragma once

#include "engine/particles/ParticleSettings.h"

#include <string>

/// Particle systems that play together on one node.
struct Effect {
    std::string name;
    std::vector<ParticleSettings> layers;
};
