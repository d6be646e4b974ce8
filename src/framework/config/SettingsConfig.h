#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// The codes of the tester mode. While one is unset, nothing that is typed matches it.
struct SettingsConfig : RemoteRecord<SettingsConfig> {
    static constexpr std::string_view className = "Quillmere.SettingsConfig";

    std::optional<std::string> creativeActivation;
    std::optional<std::string> progressActivation;

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::SettingsConfig;
