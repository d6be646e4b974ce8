/*
 * Runs one part of the cluster through a loop: hidden, flung out, exploded, hidden again. Boom
 * starts the body and a timer, the timer calls Explode, and Explode ends in ResetBomb, which works
 * out radius and damage for the next round from the cluster's values.
 */
#include "gameplay/bombs/BombMulParts.h"

#include "content/bombs/BombLooks.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/utils/NumberCalculator.h"
#include "gameplay/bombs/BombMul.h"
#include "gameplay/destruction/ParticleManager.h"

namespace {

constexpr double attackShare = 0.15;  ///< Of the cluster's.

}  // namespace

void BombMulParts::OnCreated() {
    bomb_parent = node().GetInParent<BombMul>();
    rb = node().Get<RigidBody>();
    rend = node().Get<MeshRenderer>();
    init_pos = node().localPosition();
    node().SetActive(false);
}

void BombMulParts::ResetBomb() {
    // A reset can come in mid-flight, and the blast of that flight must not stay pending.
    CancelTimer("Explode");
    node().SetActive(false);
    rend->SetMaterial(BombLooks::Chosen(BombType::mul));
    rb->SetSimulated(false);
    node().SetLocalPosition(init_pos);
    radius = NumberCalculator::GetFinalBombRadius(bomb_parent->Radius());
    // A final attack of 100 leaves 15 for the part.
    damage = NumberCalculator::GetFinalBombAttack(bomb_parent->Attack()) * attackShare;
}

void BombMulParts::Boom() {
    Random& random = Random::global();
    isExploded = false;
    node().SetActive(true);
    rb->SetSimulated(true);
    // The heading never points down and is not normalised, so its length adds to the spread of
    // speeds: at a factor of 50, {0, 1, 0} flies at 50 units a second and {2, 2, 1} at 150.
    const Vector3 heading{random.Range(-2.f, 2.f), random.Range(0.f, 2.f), random.Range(-2.f, 2.f)};
    rb->SetVelocity(heading * random.Range(45.f, 64.f));
    StartTimer("Explode", random.Range(0.5f, 0.75f), [this] { Explode(); });
}

Vector3 BombMulParts::BombPos() const {
    return node().position();
}

void BombMulParts::Explode() {
    const Vector3 center = BombPos();
    // Set before the report to the cluster, which counts this part among the exploded ones.
    isExploded = true;
    Platform::Instance->Pulse(Haptic::medium);
    AudioManager::Instance->PlayBombExp(BombType::mul, center);
    Blast blast(center, radius, Bomb::blastCapacity);
    blast.Damage(damage, true);
    blast.Push({.force = bomb_parent->force});
    ParticleManager::Instance->PlayBoom(center, BombType::ball, 1);
    bomb_parent->ChildBombExploded();
    ResetBomb();
}
