#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

/// The gradient, the stars and the clouds, back to front. Its positions are directions from the eye.
Mesh BuildSkyDome(const SkySettings& sky);
