#pragma once

#include "engine/Engine.h"
#include "engine/net/HostAddress.h"
#include "framework/config/SceneSettings.h"

#include <optional>

/// Everything that one run of the game is started with.
struct GameOptions {
    EngineOptions engine;
    std::optional<HostAddress> timeServer;  ///< None for the public servers.
    std::filesystem::path remoteConfig;     ///< Empty for the built-in defaults.
    SceneSettings scene;
};

/// Reads "540x960". Throws `std::runtime_error` for anything else, or a size no screen has.
Vector2Int ParseSize(std::string_view text);
