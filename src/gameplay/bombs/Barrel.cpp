/*
 * Hides, shows and explodes a barrel through the callbacks of its breakable object.
 * GoPrepareObject puts it away without physics, GoActivateObject brings it back with gravity, and
 * GoBreak sounds and counts the explosion, sends out the blast and puts the barrel away again.
 */
#include "gameplay/bombs/Barrel.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "features/tasks/TaskCenterManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/SessionData.h"
#include "framework/utils/NumberCalculator.h"
#include "gameplay/bombs/Blast.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/destruction/ParticleManager.h"

namespace {

constexpr size_t blastCapacity = 256;

}  // namespace

void Barrel::GoAwake() {
    // Knocks and falls must not break it, only damage dealt to it.
    node().GetInChildren<ObjectBreak>()->noCollisionDamage = true;
}

void Barrel::GoPrepareObject() {
    node().Get<RigidBody>()->SetSimulated(false);
    node().SetActive(false);
}

void Barrel::GoActivateObject() {
    node().SetActive(true);
    RigidBody& body = *node().Get<RigidBody>();
    body.SetSimulated(true);
    body.SetUseGravity(true);
}

void Barrel::GoBreak() {
    const Vector3 center = node().position();
    AudioManager::Instance->PlayGasExplosion(center);
    TaskCenterManager::CountOnce(TasksDailies::explode_red_barrels, TasksWeeklies::explode_red_barrels,
                                 TasksAchievements::explode_red_barrels);
    ++SessionData::data->GameRedBarrelsUsed;

    // The level of -1 picks the barrel's own upgrade level.
    const double attack = NumberCalculator::GetFinalBombAttack(NumberCalculator::GetBombAttack(BombType::barrel, -1));
    Blast blast(center, NumberCalculator::GetFinalBombRadius(radius), blastCapacity);
    // Damage comes before the push, so that pieces it breaks loose are thrown as well.
    blast.Damage(attack, true);
    blast.Push({.force = force});
    ParticleManager::Instance->PlayParticle(center, EffectType::gasExplosion);
    // Back to the hidden state, from which GoActivateObject can bring it out again.
    GoPrepareObject();
}
