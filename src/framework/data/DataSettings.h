#pragma once

#include "framework/data/SaveComponent.h"

namespace Quillmere::DataSystem {

/// The player's settings. Written only when everything is saved.
class DataSettings : public SaveComponent<DataSettings> {
public:
    static constexpr const char* _path = "dataSettings.es3";

    int quality = 0;  ///< 0 is the higher.
    bool haptic = false;
    float volume_sound = 0;
    float volume_ambient = 0;
    float sensitivity = 0;  ///< Of the aiming pad.
    std::string lang;       ///< The language of the first save. Never applied.

private:
    void ListKeys(SaveKeys& keys) override;
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataSettings;
