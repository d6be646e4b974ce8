#pragma once

/// The kinds of bomb. Their numbers index the saved counts, upgrade levels and design points.
enum class BombType {
    gen,    ///< Sticky; set off by the detonator.
    black,  ///< Timed.
    ball,   ///< Explodes on impact.
    mul,    ///< Cluster.
    rocket,
    bonus,  ///< Only in bonus levels.
    barrel,
};

/// The kinds that bomb sets are made of: `gen` to `rocket`.
inline constexpr int mainBombKinds = 5;
