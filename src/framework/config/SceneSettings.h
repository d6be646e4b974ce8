#pragma once

#include "engine/core/Service.h"

#include <filesystem>

/// What a build or a scene fixes for the whole run. `--scene-settings` names a JSON object with any of these members.
struct SceneSettings {
    /// Throws `std::runtime_error` for a file that is missing or malformed, or has an unknown or ill-typed member.
    static SceneSettings Read(const std::filesystem::path& file);
    /// Those of the running game; the defaults when only an engine runs.
    static const SceneSettings& current();

    bool ActiveChanger = false;     ///< Levels have multiplier and scale rings.
    bool isCreativeActive = false;  ///< The capture panel is there.
    bool chinaEdition = false;
    bool debugMenu = false;  ///< F12 opens the publisher's debug menu.
};

/// Holds the settings for as long as the engine lives.
struct ActiveSceneSettings : System, Service<ActiveSceneSettings> {
    explicit ActiveSceneSettings(SceneSettings values) : values(std::move(values)) {}

    SceneSettings values;
};
