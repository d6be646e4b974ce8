#pragma once

#include "framework/data/BombType.h"
#include "playtest/Driver.h"

/// How one level plays at steady difficulty: with the difficulty attack equal to the real attack.
struct LevelBalance {
    struct Kind {
        int bombs = 0;   ///< What the level was given.
        int needed = 0;  ///< What the winning try took; 0 if every try failed.
        int tries = 0;
    };

    std::string unrest;  ///< What fell or was hurt without a throw; empty if nothing.
    std::array<Kind, mainBombKinds> kinds;

    bool IsUnstable() const { return !unrest.empty(); }
    /// Some kind failed all its tries.
    bool IsUnwinnable() const;
    /// The median kind needed less than a third of its bombs.
    bool IsTrivial() const;
    /// Such as "gen 12/15  black 9/15 (try 2)  ...", and what is wrong with it.
    std::string Describe() const;
};

/// Plays levels with the skilled bot and each main kind of bomb alone, without barrels to throw.
class LevelSurvey {
public:
    static constexpr int maxTries = 3;
    static constexpr float restSeconds = 20;

    struct Level {
        int world = 0, level = 0;
        std::string name;  ///< Of its blueprint.
    };

    explicit LevelSurvey(DriverOptions options);

    /// All that the game has.
    const std::vector<Level>& levels() const { return all; }
    /// `count` of `levels`, spread over the worlds and over the places within a world.
    static std::vector<Level> Sample(const std::vector<Level>& levels, int count);

    /// The result depends on the seed alone, not on what was played before.
    LevelBalance Measure(const Level& level) const;
    /// The same for several levels, `jobs` at a time; `done` hears of them in order.
    void Measure(const std::vector<Level>& levels, int jobs,
                 const std::function<void(const Level&, const LevelBalance&)>& done) const;

    /// Watches the running level for `seconds`, and says what fell or was hurt; empty if nothing.
    static std::string FindUnrest(Driver& driver, float seconds);

private:
    DriverOptions options;
    std::vector<Level> all;
    std::array<int, mainBombKinds> bombCounts{};  ///< The fewest that a set of that kind alone gives.
};
