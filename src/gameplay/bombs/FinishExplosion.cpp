/*
 * Sets off one huge blast at the instance's node. Damage comes first, then every movable body in
 * reach gets a push of its own with a random strength and centre, so that the pieces do not fly
 * off in one even pattern.
 */
#include "gameplay/bombs/FinishExplosion.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "gameplay/bombs/Blast.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/level/Layers.h"
#include "gameplay/view/CameraManager.h"

namespace {

constexpr float radius = 1500;
constexpr int force = 64'000, forceSpread = 15'000;  ///< The impulse on each body, and how far it strays.
constexpr float centerSpread = 50;                   ///< Units by which each body's blast centre strays, at most.
constexpr float upwardModifier = 3;
constexpr float effectScale = 5;

}  // namespace

void FinishExplosion::ExplodeFinish() {
    const Vector3 center = Instance->node().position();
    Platform::Instance->Pulse(Haptic::heavy);
    // Played at the camera, so the distance to the blast does not matter.
    AudioManager::Instance->PlayBombExp(BombType::rocket, CameraManager::Instance->CamPos);

    Blast blast(center, radius, Blast::maxColliders);
    blast.Damage(std::numeric_limits<double>::max(), false);
    Random& random = Random::global();
    for (Collider* collider : blast.Overlap(Layers::maskPhysics)) {
        RigidBody* body = collider->body();
        // Colliders without a body, and kinematic bodies, would not answer to an impulse.
        if (!body || body->isKinematic()) continue;
        // The strength lies between 49,000 and 79,000. The stray is drawn first and then sets the
        // size of the box for the centre, which favours small shifts.
        const float stray = random.Range(0.f, centerSpread);
        const float impulse = float(force + random.Range(-forceSpread, forceSpread));
        body->AddExplosionImpulse(impulse, center + random.InBox(Vector3{stray}), radius, upwardModifier);
        body->SetAngularVelocity(body->angularVelocity() * random.Range(0.25f, 1.f));
    }
    ParticleManager::Instance->PlayBoom(center, BombType::rocket, effectScale);
}
