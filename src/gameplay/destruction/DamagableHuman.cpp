/*
 * Keeps the dummy in one of two states: upright under its animator with a single capsule, or limp
 * as a set of simulated limbs. OnCreated records the start pose and health, PrepareObject returns
 * to them, and ActivateObject switches on physics and frame updates. Contacts go through Damage,
 * while CheckDrift watches for slow shoves. Both routes end in BreakHuman, and from then on
 * OnFrame does nothing but turn the stars.
 */
#include "gameplay/destruction/DamagableHuman.h"

#include "economy/wallet/CurrencyManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "features/tasks/TaskCenterManager.h"
#include "gameplay/bombs/IBomb.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/destruction/RootRagdoll.h"

namespace {

constexpr float furthestDrift = 5;     ///< Units from where it stood.
// A contact at 100 units a second costs 2 health, so the default 50 lasts for 25 of them.
constexpr double hurtPerSpeed = 0.02;  ///< Health that a contact costs for each unit a second.
constexpr double knockDownCoins = 10;
constexpr int ragdollIterations = 12;
constexpr float starsSpin = 220;  ///< Degrees a second.
constexpr float starsLift = 5;    ///< Units above the middle of the node that carries them.

}  // namespace

void DamagableHuman::OnCreated() {
    rb = node().Get<RigidBody>();
    col = node().Get<Collider>();
    anim = node().Get<Animator>();
    prt_stars = node().GetInChildren<ParticleSystem>();
    // Health and pose must be recorded before the PrepareObject call below, which writes them
    // back.
    init_health = health;
    initPosition = node().position();
    initRotation = node().rotation();
    rend_body = node().GetAllInChildren<MeshRenderer>();
    SetVisible(false);

    const Node& obj_ragdoll = node().GetInChildren<RootRagdoll>()->node();
    rbs_rag = obj_ragdoll.GetAllInChildren<RigidBody>();
    col_rag = obj_ragdoll.GetAllInChildren<Collider>();
    for (RigidBody* limb : rbs_rag) limb->SetSolverIterations(ragdollIterations);
    // The limbs lie inside the capsule, and the two would otherwise push each other apart.
    for (Collider* limb : col_rag) limb->IgnoreCollision(*col);
    PrepareObject();
}

void DamagableHuman::SetVisible(bool value) {
    for (MeshRenderer* renderer : rend_body) renderer->SetEnabled(value);
}

void DamagableHuman::PrepareObject() {
    isRagdoll = isActive = false;
    SetEnabled(false);
    col->SetEnabled(false);
    rb->SetSimulated(false);
    RagdollVis(false);
    node().SetPose(initPosition, initRotation);
    anim->SetEnabled(true);
    anim->Play("talk_idle");
    health = init_health;
    prt_stars->Stop(true);
}

void DamagableHuman::RagdollVis(bool value) {
    for (RigidBody* limb : rbs_rag) limb->SetSimulated(value);
    for (Collider* limb : col_rag) limb->SetEnabled(value);
}

void DamagableHuman::ActivateObject() {
    rb->SetSimulated(true);
    col->SetEnabled(true);
    SetEnabled(true);
    isActive = true;
    timer_protect = timer_fall = 0;
}

void DamagableHuman::OnFrame() {
    if (isRagdoll) return TurnStars();
    if (!isActive) return;
    timer_protect += Time::deltaTime();
    Talk();
    CheckDrift();
}

void DamagableHuman::Talk() {
    // The first line comes after the 5 seconds that changeAnim starts with, later ones after 5 to
    // 8.
    if ((animTimer += Time::deltaTime()) <= changeAnim) return;
    changeAnim = Random::global().Range(5.f, 8.f);
    animTimer = 0;
    anim->SetTrigger(fmt::format("talk{}", Random::global().Range(1, talkCount + 1)));
}

void DamagableHuman::CheckDrift() {
    if ((timer_fall += Time::deltaTime()) < fall_delay) return;
    timer_fall = 0;
    // Measured from the start pose and not from the last check, so many small shoves add up even
    // if none of them hurts.
    if (glm::distance(node().position(), initPosition) > furthestDrift) BreakHuman();
}

/// They circle level above the head, however that lies.
void DamagableHuman::TurnStars() {
    // The stars' node hangs below a part that tumbles, so its world pose is set afresh each frame.
    // At 220 degrees a second a full turn takes about 1.6 seconds.
    Node& stars = prt_stars->node();
    stars.SetPose(stars.parent()->position() + Axis::up * starsLift,
                  AngleAxis(float(std::fmod(Time::time() * starsSpin, 360)), Axis::up));
}

void DamagableHuman::OnContact(const Contact& contact) {
    // The touch of a bomb costs nothing. A direct call of Damage passes by both this test and the
    // settling time.
    if (timer_protect <= protect_delay || contact.other.node().Get<IBomb>()) return;
    Damage(hurtPerSpeed * glm::length(contact.relativeVelocity), false);
}

void DamagableHuman::Damage(double value, bool) {
    // Once health is used up, further hits stop here. After a fall through drift there may be
    // health left, and then the guard in BreakHuman stops the second fall.
    if (health > 0 && (health -= value) <= 0) BreakHuman();
}

void DamagableHuman::BreakHuman() {
    if (std::exchange(isRagdoll, true)) return;
    col->SetEnabled(false);
    // The animator must let go of the bones before physics moves them.
    anim->SetEnabled(false);
    RagdollVis(true);
    TurnStars();
    prt_stars->Play();

    // Read before the body turns kinematic, so that the limbs carry on with the motion that the
    // dummy had as a whole.
    const Vector3 velocity = rb->velocity();
    rb->SetKinematic(true);
    for (RigidBody* limb : rbs_rag) {
        limb->AddForce(velocity, ForceMode::velocityChange);
        limb->AddTorque(velocity, ForceMode::velocityChange);
    }

    TaskCenterManager::CountOnce(TasksDailies::knock_down_dummies, TasksWeeklies::knock_down_dummies,
                                 TasksAchievements::knock_down_dummies);
    CurrencyManager::Instance->AddCurrency(GameCurrencyType::coins, knockDownCoins, true, false);
    // TurnStars has already placed this node above the head, so the effect appears there.
    ParticleManager::Instance->PlayParticle(prt_stars->node().position(), EffectType::dummyKnockedOver);
}
