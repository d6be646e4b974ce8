#pragma once

/// The effects other than a bomb's own explosion.
enum class EffectType { dust = 0, gasExplosion = 1, changerPickUp = 3, dummyKnockedOver = 4, waterSplash = 5 };
