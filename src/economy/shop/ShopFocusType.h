#pragma once

/// A section of the shop that another screen can scroll to.
enum class ShopFocusType { daily_offers, super_loot_cases, loot_cases, gems, coins, skipits };
