#pragma once

#include "framework/config/RemoteRecord.h"

namespace Quillmere {

/// The switch of the weekly league.
struct TournamentConfig : RemoteRecord<TournamentConfig> {
    static constexpr std::string_view className = "Quillmere.TournamentConfig";

    bool tournamentsActive = true;

    void Read(const nlohmann::json& record);
};

}  // namespace Quillmere

using Quillmere::TournamentConfig;
