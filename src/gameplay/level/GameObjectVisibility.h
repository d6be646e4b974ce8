/*
 * Switches its node on or off at each reset: `LevelTNT` follows the flag of that name,
 * `LevelPeople` is shown whatever the flags, and `LevelEnv` is hidden.
 */
#pragma once

#include "engine/scene/Node.h"
#include "gameplay/level/ABTestLogic.h"
#include "gameplay/level/IResetable.h"

/// Shows or hides an optional part of a level.
class GameObjectVisibility : public Component, public IResetable {
public:
    enum class VisibilityFilter { LevelTNT, LevelPeople, LevelEnv };

    VisibilityFilter filter = VisibilityFilter::LevelTNT;

    void Reset() override {
        node().SetActive(filter == VisibilityFilter::LevelTNT ? ABTestLogic::LevelTNT
                                                              : filter == VisibilityFilter::LevelPeople);
    }
};
