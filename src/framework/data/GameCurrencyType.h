#pragma once

/// Energy, stones and ads are stored but never shown. A skipit replaces one rewarded video.
enum class GameCurrencyType { energy, coins, gems, exp, stones, ads, skipits };
