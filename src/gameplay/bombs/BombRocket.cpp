#include "gameplay/bombs/BombRocket.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "framework/control/ControlManagerGame.h"
#include "gameplay/level/GameData.h"
#include "gameplay/view/CameraFollow.h"

namespace {

constexpr float extraFuel = 2;  ///< Seconds, in a rocket level.

}  // namespace

BombRocket::BombRocket()
    : Bomb(::BombType::rocket,
           {.flight = {.speed = 200, .slowestExtra = 0.5f, .spins = false}, .fuse = {2, 3}, .pushReach = 2}) {}

void BombRocket::ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion, bool multiply) {
    // It starts below the line of sight and never falls, so it would pass over what was tapped.
    const Vector3 dip{0, 3, 0};
    Bomb::ShootBomb(targetPos - dip, pos, LookRotation(targetPos), multiply);
    if (GameData::data->LevelMode != LvlMode::rocket) return;
    LengthenFuse(extraFuel);
    isGuided = !multiply && ControlManagerGame::Instance->ActiveInput() == InputType::rocket;
    if (isGuided) CameraFollow::Instance->SetFollowRocket(node());
}

void BombRocket::OnFrame() {
    // The pad's output points against the finger.
    if (isGuided) Steer(-ControlManagerGame::Instance->aim() * Time::deltaTime());
    Bomb::OnFrame();
}

void BombRocket::Steer(Vector2 degrees) {
    const Vector3 right = Normalized(glm::cross(Axis::up, rb->velocity()));
    const Vector3 velocity = AngleAxis(degrees.x, Axis::up) * AngleAxis(-degrees.y, right) * rb->velocity();
    rb->SetVelocity(velocity);
    // Turning the node would put the body back to where it was last drawn.
    rb->SetAngularVelocity(glm::cross(node().forward(), Normalized(velocity)) * 10.f);
}

void BombRocket::OnContact(const Contact&) {
    if (isShoot) ExplodeBomb();
}

void BombRocket::HideBomb() {
    if (std::exchange(isGuided, false)) CameraFollow::Instance->StopFollowRocket();
    Bomb::HideBomb();
}
