#pragma once

#include "engine/scene/Component.h"
#include "gameplay/level/IResetable.h"

class IObject;
class LevelObject;
class ObjectBreak;

/// The root of a level template: it measures the level and takes its objects through their steps.
class LevelInfo : public Component, public IResetable {
public:
    static constexpr float headroom = 64;        ///< `LevelHeight` lies this far above the highest object.
    static constexpr float radiusSlack = 1.45f;  ///< `LevelRadius` over the reach of the objects' centres.

    double health_adopt = 1;     ///< Scales every object's health, and with it the damage needed to win.
    double break_win_adopt = 1;  ///< Scales only the damage needed to win.

    void PrepareLevelObject();
    /// Applies the current health scale; `BuildingHealth` is then the damage that wins the level.
    void UpdateBuildingHealth();
    void ShowLevel();
    void Begin();
    void Reset() override;

    double BuildingHealth() const { return buildingHealth; }
    double BreakWinAdopt() const { return std::min(break_win_adopt, 1.0); }
    float LevelHeight() const { return lvl_height; }
    float LevelRadius() const { return lvl_radius; }
    /// Inactive ones included.
    const std::vector<Ref<ObjectBreak>>& Breaks() const { return breaks; }

private:
    void TellObjects(void (IObject::*step)());

    double buildingHealth = 0;
    float lvl_height = 0, lvl_radius = 0;  ///< For the camera.
    std::vector<Ref<ObjectBreak>> breaks;
    std::vector<Ref<IObject>> objects;
    Ref<LevelObject> thisTransform;  ///< Where the standing objects are batched for drawing.
    bool isPrepared = false;
};
