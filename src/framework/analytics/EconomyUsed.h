#pragma once

namespace Quillmere::AnalyticSystem {

/// What an income was paid with; `rv` is a rewarded video.
enum class EconomyUsed { iap, coins, gems, stones, rv, free, keys_simple, keys_epic, keys_super, keys_fortune };

}  // namespace Quillmere::AnalyticSystem

using Quillmere::AnalyticSystem::EconomyUsed;
