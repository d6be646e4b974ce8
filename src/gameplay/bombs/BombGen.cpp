/*
 * Two ways lead to sticking: short rays ahead during the flight, and a contact if the rays came
 * too late. In both, the surface has to accept the bomb through AddBomb before PlaceBomb ties it
 * to the node and stops its physics. `isShoot` stands for the search, `isStuck` for the hold that
 * DropBomb undoes.
 */
#include "gameplay/bombs/BombGen.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "gameplay/destruction/IPlaceble.h"
#include "gameplay/level/Layers.h"

namespace {

constexpr float blindSeconds = 0.15f;          ///< Added to the wait for the first look ahead.
constexpr float lookAhead = 10, lookBack = 5;  ///< Ray lengths in flight and after a contact.
constexpr float fastestSurface = 3;            ///< Units per second; it glances off anything faster.

IPlaceble* SurfaceOf(const Collider& collider) {
    return collider.node().GetInParent<IPlaceble>();
}

}  // namespace

BombGen::BombGen()
    : Bomb(::BombType::gen, {.flight = {170, {-45, -40}}, .upwardModifier = 5, .pushesKinematic = true}) {}

void BombGen::ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) {
    Bomb::ShootBomb(targetPos, pos, rot, multiply);
    lerpBombPos = pos;
    // The first look comes once the timer passes 0.05, so about 0.2 s after the throw.
    timer_ray = -blindSeconds;
    isStuck = false;
    splat->SetActive(false);
}

void BombGen::OnFrame() {
    Bomb::OnFrame();
    if (!isShoot) return;
    lerpBombPos = Lerp(lerpBombPos, BombPosition(), 0.5f);
    if ((timer_ray += Time::deltaTime()) <= rayTime) return;
    timer_ray = 0;
    LookAhead();
}

void BombGen::LookAhead() {
    const auto hit = Physics::Instance->Raycast({BombPosition(), BombVelocity()}, lookAhead, Layers::maskPutBomb);
    if (!hit) return;
    IPlaceble* surface = SurfaceOf(*hit->collider);
    if (!surface) {
        // Something that holds no bombs is in the way, so it gives up looking for this throw.
        isShoot = false;
    } else if (surface->AddBomb(*this)) {
        PlaceBomb(hit->collider->node());
        SitOn(*hit);
    }
}

void BombGen::OnContact(const Contact& contact) {
    if (!isShoot) return;
    IPlaceble* surface = SurfaceOf(contact.other);
    // AddBomb comes last, so a surface that is too fast is never asked to take it.
    if (!surface || surface->Velocity() >= fastestSurface || !surface->AddBomb(*this)) return;
    const Vector3 heading = Normalized(BombVelocity());  // While the body still has one.
    PlaceBomb(contact.other.node());
    const auto hit = Physics::Instance->Raycast({lerpBombPos, heading}, lookBack, Layers::maskPutBomb);
    // With no fitting hit it stays stuck where it touched, unturned and without the splat.
    if (hit && SurfaceOf(*hit->collider)) SitOn(*hit);
}

void BombGen::PlaceBomb(Node& parent) {
    AudioManager::Instance->PlayBombPut(BombType(), BombPosition());
    isShoot = false;
    isStuck = true;
    SetEnabled(false);
    EndFlight();
    rb->SetSimulated(false);
    col->SetEnabled(false);
    node().SetParent(&parent);
}

void BombGen::SitOn(const RayHit& hit) {
    const Quaternion twist = AngleAxis(float(Random::global().Range(-90, 90)), Axis::up);
    node().SetPose(hit.point, Quaternion(Axis::up, hit.normal) * twist);
    splat->SetActive(true);
}

void BombGen::DropBomb() {
    ReturnToManager();
    if (!std::exchange(isStuck, false)) return;
    splat->SetActive(false);
    col->SetEnabled(true);
    rb->SetSimulated(true);
    SetEnabled(true);
}

void BombGen::HideBomb() {
    // Cleared first, so that a later DropBomb does not switch body and collider back on for a bomb
    // that is gone.
    isStuck = false;
    splat->SetActive(false);
    Bomb::HideBomb();
}
