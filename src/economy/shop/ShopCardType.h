#pragma once

/// The kinds of shop card.
enum class ShopCardType { daily, gems, coins, skipits };
