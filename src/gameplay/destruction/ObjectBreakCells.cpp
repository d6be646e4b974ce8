/*
 * Takes one fragment from hidden, to shown in place, to loose under physics, and back to hidden so
 * that it can be used again. PrepareBreakCell has to run first, because it creates the renderer
 * and body that the other methods use unchecked. Show and Break then clear isReset and set
 * isDynamic, and the physics step ignores a cell until isDynamic is set. Damage that uses up the
 * health starts a timer, which leads through DestroyCell to Reset.
 */
#include "gameplay/destruction/ObjectBreakCells.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/destruction/PieceBody.h"
#include "gameplay/level/GameData.h"
#include "gameplay/level/Layers.h"

namespace {

constexpr float freezeHeight = 15;      ///< Higher cells lie on something that may still fall.
constexpr float freezeSpeed = 0.5f;     ///< Units per second.
constexpr float supportedRespite = 15;  ///< Extra seconds of sleep for a cell that lies on an object.
constexpr double looseningDamage = 1.5;

}  // namespace

ObjectBreakCells::ObjectBreakCells(MeshPtr mesh) : mesh(std::move(mesh)) {}

void ObjectBreakCells::PrepareBreakCell(ObjectBreak& parent) {
    parentBreak = parent;
    if (!rb) AwakeGo();
}

void ObjectBreakCells::AwakeGo() {
    rend = &node().Add<MeshRenderer>(mesh, parentBreak->material);
    const float size = glm::length(rend->bounds().size());
    smallBreak = size < 20;
    smallCell = size < 10;
    rend->castShadows = !smallBreak;
    collision_damage = smallBreak ? 20 : 5;
    // A cell of size 10 gets 30 health and is spent by its second contact at 20 each; one of size
    // 30 gets 90 and lasts 18 contacts at 5.
    init_health = 3 * size;

    rb = &AddPieceBody(node(), mesh, parentBreak->IsBoxCollider, size, 350, 1250);
    initParent = node().parent();
    initPosition = node().localPosition();
    initRotation = node().localRotation();
    // Has to follow the capture of the start pose, which it writes back. isReset is still false
    // here, so the whole reset runs and also fills health.
    Reset();
}

void ObjectBreakCells::RevertParent() {
    // A hidden cell already has the local pose that belongs under this parent.
    if (initParent) node().SetParent(initParent, !isReset);
}

void ObjectBreakCells::Show() {
    node().SetActive(true);
    isReset = false;
    rend->SetEnabled(true);
}

void ObjectBreakCells::Scale(float scale) {
    node().SetLocalScale(scale);
}

void ObjectBreakCells::Break(Vector3 velocity, Vector3 angular) {
    node().SetParent(nullptr);
    isDynamic = true;
    timer_sleep = 0;
    SetEnabled(true);
    rb->SetSimulated(true);
    rb->SetVelocity(velocity);
    rb->SetAngularVelocity(angular);
    rb->SetDetectCollisions(true);
    node().SetLayer(smallBreak ? Layers::smallCell : Layers::moving);
    ClearBombs();
}

void ObjectBreakCells::Damage(double value, bool) {
    // A spent cell takes no more damage, so its countdown isn't started twice.
    if (!(health > 0)) return;
    // Contacts cost 5 or 20, so even one knock frees a cell that TestSleep froze.
    if (value > looseningDamage) rb->SetKinematic(false);
    health -= value;
    if (health <= 0) StartTimer("DestroyCell", Random::global().Range(0.5f, 1.5f), [this] { DestroyCell(); });
}

void ObjectBreakCells::DestroyCell() {
    if (isReset) return;
    isDynamic = false;
    // The cell left its parent's tree in Break, so the parent may be gone by now.
    if (parentBreak) AudioManager::Instance->Play(parentBreak->sndType, node().position());
    if (!smallCell) ParticleManager::Instance->PlayBreak(node().position(), node().rotation(), rend->material(), mesh);
    // With ADS_TEST set the cell stays visible, but its spent health and cleared isDynamic keep it
    // out of further damage and sleep tests.
    if (!GameData::data->ADS_TEST) Reset();
}

void ObjectBreakCells::Reset() {
    // A countdown left over from one use would otherwise destroy the cell after it is shown again.
    CancelTimer("DestroyCell");
    if (std::exchange(isReset, true)) return;
    isDynamic = false;
    SetEnabled(false);
    ClearBombs();
    rb->SetSimulated(false);
    rb->SetDetectCollisions(false);
    rend->SetEnabled(false);
    health = init_health;
    node().SetActive(false);
    node().SetLayer(Layers::broken);
    node().SetLocalScale(1);
    node().SetLocalPosition(initPosition);
    node().SetLocalRotation(initRotation);
}

float ObjectBreakCells::Velocity() const {
    return rb->speed();
}

bool ObjectBreakCells::AddBomb(IBomb& bomb) {
    if (!isReset) bombs_placed.Add(bomb);
    return !isReset;
}

void ObjectBreakCells::OnPhysicsStep() {
    if (!isDynamic) return;
    if (rb->IsSleeping()) {
        if ((timer_wakeup += Time::physicsStep) > wakeup_delay) TestWakeUp();
    } else if (!smallBreak) {
        if ((timer_sleep += Time::physicsStep) > sleep_delay) TestSleep();
    }
}

void ObjectBreakCells::TestSleep() {
    timer_sleep = 0;
    const float magnitude = rb->speed();
    // Recorded even when the cell isn't frozen, since TestWakeUp reads it to decide whether to
    // undo the kinematic state.
    sleep_kinematic = node().position().y < freezeHeight;
    if (!sleep_kinematic || magnitude <= 0 || magnitude >= freezeSpeed) return;
    rb->Sleep();
    rb->SetKinematic(true);
}

void ObjectBreakCells::TestWakeUp() {
    timer_wakeup = 0;
    if (Physics::Instance->Raycast({node().position(), -Axis::up}, 1, Layers::maskObject)) {
        // Counting from -15, the timer needs about 17.5 seconds to pass wakeup_delay, instead of
        // 2.5.
        timer_wakeup = -supportedRespite;
        return;
    }
    if (sleep_kinematic) rb->SetKinematic(false);
    rb->WakeUp();
}
