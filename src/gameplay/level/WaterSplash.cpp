/*
 * Plays a splash's sound and particles where the entering body is.
 */
#include "gameplay/level/WaterSplash.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/audio/AudioManager.h"
#include "gameplay/destruction/ParticleManager.h"

void WaterSplash::OnTrigger(Collider& other) {
    // The body's node gives the splash its place, so a collider without a body makes none.
    if (!other.body()) return;
    const Vector3 splash_pos = other.body()->node().position();
    AudioManager::Instance->PlayWaterSplash(splash_pos);
    ParticleManager::Instance->PlayParticle(splash_pos, EffectType::waterSplash);
}
