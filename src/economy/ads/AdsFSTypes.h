#pragma once

/// Where an interstitial is shown. The names are the placements sent to the ads service.
enum class AdsFSTypes { finish_game, ads_offer };
