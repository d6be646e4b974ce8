#pragma once

namespace Quillmere::AnalyticSystem {

/// What a transaction moves. The first seven have the numbers of `GameCurrencyType`.
enum class EconomyItemName {
    energy,
    coins,
    gems,
    exp,
    stones,
    ads,
    skipits,
    keys_simple,
    keys_epic,
    keys_super,
    keys_fortune,
    gear,
    designs,
};

}  // namespace Quillmere::AnalyticSystem

using Quillmere::AnalyticSystem::EconomyItemName;
