/*
 * Draws one gravity vector for the level and gives it to the physics, to the particles and to
 * whoever asks CurGravity, so that all of them agree.
 */
#include "gameplay/bombs/WindLogic.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "gameplay/level/GameData.h"

namespace {

constexpr float gravity = -45, strongestWind = 8;  ///< Units per second squared.

Vector3 DrawGravity() {
    Random& random = Random::global();
    const GameData& game = *GameData::data;
    if (game.LevelType == GameData::LvlType::type_bonus) {
        if (game.BonusType == BnsType::type_bonus_zero_gravity) return {};
        if (game.BonusType == BnsType::type_bonus_anomal_gravity) {
            // The pull along y is never downwards here, so loose things float or rise.
            return Vector3{random.Range(-40, 40), random.Range(0, 40), random.Range(-40, 40)};
        }
    }
    // A full 8 along one axis against 45 downwards leans the pull by about 10 degrees.
    return {random.Range(-strongestWind, strongestWind), gravity, random.Range(-strongestWind, strongestWind)};
}

}  // namespace

void WindLogic::PrepareWind() {
    curGravity = DrawGravity();
    Physics::Instance->SetGravity(curGravity);
    for (ParticleSystem* particles : node().GetAllInChildren<ParticleSystem>()) {
        // The particles take the sideways part alone and keep their own vertical motion.
        particles->settings.drift.x = curGravity.x;
        particles->settings.drift.z = curGravity.z;
    }
}
