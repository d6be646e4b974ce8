#pragma once

#include <map>

#include "framework/data/BombType.h"

class Driver;

/// Any level with any bombs, for tests and pictures.
struct LevelChoice {
    int world = 0, level = 0;
    std::map<BombType, int> bombs{{BombType::gen, 15}};  ///< Barrels stay as they are saved, unless they are named.
    bool hint = false;                                   ///< Leaves the first level's hint on screen.
    bool steady = false;  ///< The difficulty has caught up with the real attack, as it does in the long run.
    float leadIn = 2;     ///< Seconds in which the loading screen fades, the camera arrives and input wakes.
};

/// Goes straight into that level, as healthy as those bombs call for, and returns once a tap would throw. A game that
/// is past its loading screen is restarted first, so save what you have changed. Throws if the level does not start.
void StartLevel(Driver& driver, const LevelChoice& choice = {});
