/*
 * Throws a breakable object as a bomb. The outer node gives the starting pose and the overall
 * scale, while the child has the body and does the moving, so position and velocity are read from
 * the child. Each throw restores the breakable and launches it.
 */
#include "gameplay/bombs/BombBarrel.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "gameplay/bombs/Flight.h"
#include "gameplay/destruction/ObjectBreak.h"
#include "gameplay/level/StaticValues.h"

void BombBarrel::OnCreated() {
    objectBreak = node().GetInChildren<ObjectBreak>();
    rb = objectBreak->node().Get<RigidBody>();
    objectBreak->SetupMeshBreaks(Instantiate(*obj_cells, &objectBreak->node()));
    node().SetActive(false);
}

void BombBarrel::ResetBomb() {
    node().SetActive(false);
    objectBreak->PrepareObject();
    node().SetPosition(StaticValues::ObjectHide);
    node().SetLocalScale(1);
}

void BombBarrel::ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) {
    objectBreak->UpdateHealth();
    objectBreak->PrepareObject();
    node().SetPose(pos, rot);
    node().SetActive(true);
    // The physics step switches the component off once the barrel breaks or sleeps, so a reused
    // one needs it on again.
    SetEnabled(true);
    objectBreak->node().SetLocalScale(SwollenScale(timer = 0));
    objectBreak->ShowObject();
    objectBreak->ActivateObject();
    fallDown = Flight{160, {-70, -64}, 0.5f}.Launch(*rb, targetPos, multiply);
}

void BombBarrel::OnPhysicsStep() {
    if (objectBreak->IsBreak() || rb->IsSleeping()) return SetEnabled(false);
    rb->AddForce(fallDown);
    // The swelling scales the child and ApplyScale the outer node, so they multiply: 0.5 within 3
    // shows as 1.5.
    if (SwollenScale(timer) < 1) objectBreak->node().SetLocalScale(SwollenScale(timer += Time::deltaTime()));
}

void BombBarrel::ApplyScale(float value) {
    node().SetLocalScale(value);
}

Vector3 BombBarrel::BombPosition() const {
    return objectBreak->node().position();
}

Vector3 BombBarrel::BombVelocity() const {
    return rb->velocity();
}
