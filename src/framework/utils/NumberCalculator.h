#pragma once

#include "framework/data/BombType.h"

namespace Quillmere::UtilsSystem {

/// The balance formulas. Coin rewards all over the game are written in hours of income.
class NumberCalculator {
public:
    /// The unit of experience.
    static constexpr double UserExpPerLvl() { return 100; }

    /// `time` is clamped to 0..1.
    static double Lerp(double value1, double value2, double time);
    /// Clamped to 0..1.
    static double InverseLerp(double min, double max, double value);

    /// Rounds a coin reward down to a multiple of `step`, but never below one.
    static double FloorTo(double coins, double step);

    /// A negative `stage_done` stands for the player's own stage.
    static double CoinsPerHour(int stage_done);
    static double DesignsPerHour(int stage_done);

    /// Talents included. A negative `lvl` stands for the kind's own upgrade level.
    static double GetBombAttack(BombType type, int lvl);
    static double GetBombAttack(int id, int lvl) { return GetBombAttack(BombType(id), lvl); }
    /// The attack that this many talents add to every bomb.
    static double GetTalentValue(int talentNumber);
    static double GetTalentPrice(int talentNumber);
    /// The experience that the next player level costs.
    static double GetUpgradeExp();

    /// One explosion, with the equipped artifacts. Each call draws from that value's doubling bag.
    static double GetFinalBombAttack(double initAttack);
    static float GetFinalBombRadius(float initRadius);
};

}  // namespace Quillmere::UtilsSystem

using Quillmere::UtilsSystem::NumberCalculator;
