#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/BombType.h"

class Driver;

/// Plays the running level. It may look at anything, but acts only through touches.
class LevelBot {
public:
    enum class Aim {
        skilled,  ///< At standing supports and barrels, from all sides.
        sky,      ///< Over the building.
    };
    enum class Result {
        won,         ///< The finishing blast was fired and the level has ended.
        outOfBombs,  ///< All is quiet: the revive offer is up, or the level is lost.
        stuck,       ///< Its touches no longer have any effect.
    };
    struct Outcome {
        Result result = Result::stuck;
        int bombsUsed = 0, bombsLeft = 0;
        double damageShare = 0;  ///< Of what wins the level, up to 1.
        float seconds = 0;
    };

    explicit LevelBot(Driver& driver, Aim aim = Aim::skilled) : driver(driver), aim(aim) {}

    /// Call it again after a revive.
    Outcome PlayLevel();

    // The steps of a level, for tests and pictures.

    /// Throws and detonates until the finishing button shows, or the bombs are gone. True if it shows.
    bool PlayUntilFinish();
    /// Swipes for as long as the first level's hint asks.
    void FollowHint();
    /// Throws one bomb at the best place in sight. False if none left the hand.
    bool Throw();
    /// Taps where `point` shows, and notes a bomb on its way there.
    bool ThrowAt(Vector3 point);
    /// Taps the detonator, once it is in reach.
    bool Detonate();
    /// Swipes about a quarter of the way round the level.
    void Turn();
    void TapFinish();
    /// Barrels included.
    int bombsUsed() const { return thrown; }

private:
    struct Target {
        Vector3 point;
        double worth = 0;
    };

    Target BestTarget() const;
    /// Throws a few bombs and sets them off. False if no touch had any effect.
    bool PlayVolley();
    void RideRocket();
    /// Lays a barrel from the stock for the next bomb to set off, if the bombs alone look like falling short.
    void AddBarrelIfBehind();
    /// Taps the stack's slot in the HUD.
    bool Select(int stack);
    bool TapToThrow(Vector2 point);
    /// Waits until the bombs have gone off and nothing has been hurt for `quiet` seconds.
    void Settle(float quiet);
    /// Slides the finger through these shares of the screen, and waits for the camera to come back.
    void Swipe(std::initializer_list<Vector2> path, float secondsEach);

    Driver& driver;
    Aim aim;
    std::vector<std::pair<BombType, Vector3>> pending;  ///< Where the bombs that have not gone off were aimed.
    int thrown = 0;
};
