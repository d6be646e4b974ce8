/*
 * Measures a level and passes each step on to its objects. `buildingHealth` has two meanings in
 * turn: after `PrepareLevelObject` it is the sum of base health, from which the health scale is
 * derived, and after `UpdateBuildingHealth` it is the damage that wins.
 */
#include "gameplay/level/LevelInfo.h"

#include "engine/render/StaticBatch.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/IObject.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/LevelObject.h"

namespace {

constexpr double shareToWin = 0.7;  ///< Of all the health in the level.

}  // namespace

void LevelInfo::PrepareLevelObject() {
    if (std::exchange(isPrepared, true)) return;
    std::ranges::copy(node().GetAllInChildren<ObjectBreak>(Inactive::include), std::back_inserter(breaks));
    std::ranges::copy(node().GetAllInChildren<IObject>(), std::back_inserter(objects));
    TellObjects(&IObject::PrepareObject);

    thisTransform = node().GetInChildren<LevelObject>();

    // Starting from the first piece rather than 0 gives a level wholly below zero its true top.
    // The reach is measured from the world's vertical axis: a centre at x 3, z 4 gives 5, hence a
    // radius of 7.25.
    float top = breaks.empty() ? 0 : breaks[0]->Height(), reach = 0;
    for (const ObjectBreak* piece : breaks) {
        // Dividing here raises the later scale: with `health_adopt` 2, a sum of 300 counts as 150,
        // and the scale doubles.
        buildingHealth += 1 / health_adopt * piece->health;
        top = std::max(top, piece->Height());
        reach = std::max(reach, std::hypot(piece->Center().x, piece->Center().z));
    }
    lvl_height = top + headroom;
    lvl_radius = reach * radiusSlack;

    std::vector<Node*> objs_combine;
    for (ObjectBreak* piece : breaks) {
        if (!piece->isDynamic) objs_combine.push_back(&piece->node());
    }
    for (ObjectBreak* piece : breaks) piece->RendVisibility(true);
    if (thisTransform) StaticBatch::Combine(objs_combine, thisTransform->node());
    for (ObjectBreak* piece : breaks) piece->RendVisibility(false);
}

void LevelInfo::UpdateBuildingHealth() {
    double sum = 0;
    for (ObjectBreak* piece : breaks) {
        piece->UpdateHealth();
        sum += piece->FinalHealth();
    }
    // With a scaled sum of 600 and `break_win_adopt` 1, 420 damage wins.
    buildingHealth = sum * (break_win_adopt * shareToWin);
}

void LevelInfo::ShowLevel() {
    TellObjects(&IObject::ShowObject);
}

void LevelInfo::Begin() {
    TellObjects(&IObject::ActivateObject);
}

void LevelInfo::Reset() {
    TellObjects(&IObject::PrepareObject);
}

void LevelInfo::TellObjects(void (IObject::*step)()) {
    for (IObject* object : objects) {
        if (object) (object->*step)();
    }
}
