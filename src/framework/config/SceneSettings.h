#pragma once

#include "engine/core/Service.h"
#include "framework/config/LevelVariants.h"

#include <filesystem>

/// What a build or a scene fixes for the whole run. `--scene-settings` names a JSON object with any of these members.
struct SceneSettings {
    /// Throws `std::runtime_error` for a file that is missing or malformed, or has an unknown or ill-typed member.
    static SceneSettings Read(const std::filesystem::path& file);
    /// Those of the running game; the defaults when only an engine runs.
    static const SceneSettings& current();

    LvlMode LevelMode = LvlMode::basic;
    BnsType BonusType = BnsType::type_bonus_unlim_bombs;
    bool ActiveChanger = false;                      ///< Levels have multiplier and scale rings.
    bool ShowMultipliers = true, ShowScales = true;  ///< What those rings offer.
    bool AutoRun = false, ADS_TEST = false;          ///< Test switches of the breakable objects.
    bool DeleteData = false;                         ///< The start overwrites every save with its defaults.
    bool isCreativeActive = false;                   ///< The capture panel is there.
    bool ActiveHAND = false;                         ///< The right mouse button shows a finger, for recordings.
    bool chinaEdition = false;
    bool adLibrary = true;     ///< False plays as on a device that has none.
    bool adMediation = false;  ///< The ad library runs under a mediation layer.
    bool debugMenu = false;    ///< F12 opens the publisher's debug menu.
};

/// Holds the settings for as long as the engine lives.
struct ActiveSceneSettings : System, Service<ActiveSceneSettings> {
    explicit ActiveSceneSettings(SceneSettings values) : values(std::move(values)) {}

    SceneSettings values;
};
