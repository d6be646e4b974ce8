#pragma once

/// What the currency bar shows.
enum class CurrencyShowType { menu, talents, game, game_loots, game_revive, menu_popup };
