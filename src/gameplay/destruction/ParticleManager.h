#pragma once

#include "engine/scene/SingleInstance.h"
#include "framework/data/BombType.h"
#include "gameplay/destruction/CyclicPool.h"
#include "gameplay/destruction/EffectType.h"
#include "gameplay/destruction/ParticleItem.h"

/// Plays every burst of a level from pools that it builds once, so that nothing is created during play.
class ParticleManager : public Component, public SingleInstance<ParticleManager> {
public:
    static constexpr int maxCount = 12;       ///< In each pool of effects and of explosions.
    static constexpr int breakMaxCount = 32;  ///< In the pool of debris.

    /// Dust is left out while its next item is still emitting, so that a collapse is not lost in it.
    void PlayParticle(Vector3 pos, EffectType id);
    /// The finishing blast is the rocket's at scale 5; the parts of a cluster bomb use the impact ball's.
    void PlayBoom(Vector3 pos, BombType id, float scale);
    /// A cell with this pose and look crumbles.
    void PlayBreak(Vector3 pos, Quaternion rot, MaterialPtr mat, MeshPtr mesh);

    void OnCreated() override;

private:
    std::map<EffectType, CyclicPool<ParticleItem>> prts;
    std::map<BombType, CyclicPool<ParticleItem>> prts_boom;
    CyclicPool<ParticleItem> prts_break;
};
