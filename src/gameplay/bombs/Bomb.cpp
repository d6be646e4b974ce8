/*
 * Runs a pooled bomb from throw to explosion. ShootBomb readies and launches it, OnFrame swells
 * the model and burns the fuse, and ExplodeBomb hides it, deals the damage, pushes the bodies and
 * reports the bomb as used. ResetBomb returns it to rest with fresh looks and power. The flag
 * isShoot marks a throw not yet accounted for, so Vanish has to clear it.
 */
#include "gameplay/bombs/Bomb.h"

#include "content/bombs/BombLooks.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/utils/NumberCalculator.h"
#include "gameplay/bombs/BombManager.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/level/StaticValues.h"
#include "ui/creative/CreativeTopMenu.h"

namespace {

constexpr float topLegacyLevel = 99;
constexpr float longestFlight = 2.5f;    ///< Seconds; far past the end of the swelling.
constexpr float ringPowerShare = 0.75f;  ///< Of a ring's factor, for the radius and the attack.

// Outside the creative mode its sliders count as 1 and change nothing.
float CreativeFactor(float value) {
    return CreativeTopMenu::IsCreativeActive ? value : 1;
}

}  // namespace

void Bomb::OnCreated() {
    rb = node().Get<RigidBody>();
    col = node().Get<Collider>();
    model = node().children().front();
    // Taken before any swelling, since Swell multiplies this original size each time.
    modelSize = model->localScale().x;
    rend = model->GetInChildren<MeshRenderer>(Inactive::include);
    if (Node* beside = node().Find("Trail")) trail = beside->Get<Trail>();
    // The qualified name runs this class's own version, even where a subclass has another.
    Bomb::HideBomb();
}

void Bomb::ResetBomb() {
    rend->SetMaterial(BombLooks::Chosen(bombType));
    CancelTimer("Hide");
    // Clearing the trail first lets HideBomb switch the node off at once instead of waiting for it
    // to fade.
    if (trail) trail->Clear();
    HideBomb();
    ReturnToManager();
    node().SetPose(StaticValues::ObjectHide, {});
    ringScale = 1;
    node().SetLocalScale(1);
    RefreshPower();
}

void Bomb::RefreshPower() {
    const auto [weakest, strongest] = StaticValues::bombs_power[int(bombType)];
    // Upgrade 33 of 99 lies a third of the way from weakest to strongest; the attack follows its
    // own formula.
    radius = Lerp(weakest, strongest, float(GameData::data->upgrade_bombs[bombType]) / topLegacyLevel);
    damage = NumberCalculator::GetBombAttack(bombType, -1);
}

void Bomb::ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) {
    // Once the pool has gone round, this one may still be in use. Unless the detonator's list keeps its turn, that
    // throw will never explode, and must not be waited for.
    if (isShoot && bombType != ::BombType::gen) BombManager::Instance->DeductBombLeft(bombType);
    Vanish();
    ReturnToManager();
    // ApplyScale has changed radius and damage in place, so a bomb that went through a ring needs
    // them worked out anew.
    if (std::exchange(ringScale, 1.f) != 1) RefreshPower();
    node().SetLocalScale(1);
    node().SetPose(pos, rot);

    timer = 0;
    boomTime = Random::global().Range(traits.fuse.Min, traits.fuse.Max);
    Swell();
    node().SetActive(true);
    model->SetActive(true);
    if (trail) {
        // A hide still pending from the last explosion would switch the node off in mid-flight.
        CancelTimer("Hide");
        trail->Clear();
        trail->emitting = true;
    }
    col->SetEnabled(true);
    SetEnabled(true);
    isShoot = true;
    fallDown = traits.flight.Launch(*rb, targetPos, multiply, CreativeFactor(CreativeTopMenu::ThrowPower));
}

void Bomb::OnFrame() {
    timer += Time::deltaTime();
    Swell();
    // A fuse of 0 never runs out, so such a bomb has to be set off by another call.
    if (boomTime > 0 && timer > boomTime) ExplodeBomb();
}

// Jumps to the final size. A fuse shorter than this time also runs out at the next frame.
void Bomb::EndFlight() {
    timer = longestFlight;
    Swell();
}

void Bomb::Swell() {
    const float size = modelSize * SwollenScale(timer);
    if (model->localScale().x != size) model->SetLocalScale(size);
}

void Bomb::OnPhysicsStep() {
    // Added at each physics step, as the launch worked out this pull together with the throw.
    rb->AddForce(fallDown);
}

void Bomb::ExplodeBomb() {
    const Vector3 center = BombPosition();
    // Clears isShoot and turns off the bomb's own body and collider before the blast looks for
    // targets.
    HideBomb();
    Platform::Instance->Pulse(Haptic::heavy);
    AudioManager::Instance->PlayBombExp(bombType, center);

    const float power = CreativeFactor(CreativeTopMenu::BoomPower);
    // A power of 3 widens the reach by half, and from 5 on it is doubled; attack and push take the
    // full power.
    const float reach = NumberCalculator::GetFinalBombRadius(radius) * (1 + Clamp01((power - 1) * 0.25f));
    Blast(center, reach, blastCapacity).Damage(NumberCalculator::GetFinalBombAttack(damage) * power, true);
    Blast(center, reach * traits.pushReach, blastCapacity)
        .Push({.force = force * power,
               .upwardModifier = traits.upwardModifier,
               .sharedBudget = true,
               .kinematic = traits.pushesKinematic});

    ParticleManager::Instance->PlayBoom(center, bombType, ringScale);
    BombManager::Instance->DeductBombLeft(bombType);
}

// A ring of 2 makes radius and damage 1.5 times as large. The factors multiply the current values,
// so a second call adds to the first.
void Bomb::ApplyScale(float value) {
    ringScale = value;
    node().SetLocalScale(value);
    radius *= value * ringPowerShare;
    damage *= value * ringPowerShare;
}

void Bomb::HideBomb() {
    Vanish();
    // The node stays active for as long as the trail lasts, so that it can fade behind the hidden
    // model.
    if (trail && !trail->empty()) return StartTimer("Hide", trail->time, [this] { node().SetActive(false); });
    node().SetActive(false);
}

void Bomb::Vanish() {
    isShoot = false;
    // Stops the bomb's frame updates, and the fuse with them.
    SetEnabled(false);
    model->SetActive(false);
    if (trail) trail->emitting = false;
    rb->SetSimulated(false);
    col->SetEnabled(false);
}

void Bomb::ReturnToManager() {
    Node& home = BombManager::Instance->node();
    if (node().parent() != &home) node().SetParent(&home);
}

Vector3 Bomb::BombPosition() const {
    return node().position();
}

Vector3 Bomb::BombVelocity() const {
    return rb->velocity();
}
