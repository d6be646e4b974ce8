#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// The switch of the talents, which also steepens the growth of attack.
struct TalentsConfig : RemoteRecord<TalentsConfig> {
    static constexpr std::string_view className = "Quillmere.TalentsConfig";

    bool activeTalents = true;

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::TalentsConfig;
