#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Ostrel::PYX {

struct PyxContextSDKConfiguration {
    static constexpr std::string_view className = "Ostrel.PYX.PyxContextSDKConfiguration";
    /// The publisher's general record of the same fields, which counts when there is none of this class.
    static constexpr std::string_view generalClassName = "Ostrel_ContextSDK.ContextSDKConfiguration";
    static constexpr unsigned DefaultDelay = 150;

    /// Takes those of the record's fields that it has.
    void Read(const nlohmann::json& record);
    /// Set when the game is built; empty unless given.
    static std::string BuildLicenseKey();

    bool enabled = true;
    unsigned delay = DefaultDelay;  ///< Milliseconds.
    std::string licenseKey = BuildLicenseKey();
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxContextSDKConfiguration;
