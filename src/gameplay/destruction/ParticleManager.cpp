/*
 * Builds all its pools in OnCreated, then serves each request by taking an item, setting its place
 * and look, and restarting it. The effect and explosion pools are looked up with at(), so a kind
 * that got no pool throws instead of being skipped.
 */
#include "gameplay/destruction/ParticleManager.h"

#include "content/effects/Effects.h"
#include "content/effects/Explosions.h"
#include "engine/core/Enum.h"
#include "engine/particles/ParticleSystem.h"

void ParticleManager::OnCreated() {
    auto poolOf = [this](const Effect& effect, int count) {
        const NodeTemplate recipe(effect.name, [&effect](Node& root) {
            // SetScale overwrites the root's scale, so an effect with its own scale keeps it on a
            // child, where the two multiply.
            Node& layers = effect.scale == 1 ? root : root.AddChild("Layers");
            layers.SetLocalScale(effect.scale);
            for (const ParticleSettings& layer : effect.layers) layers.Add<ParticleSystem>(layer);
            root.Add<ParticleItem>();
        });
        return CyclicPool<ParticleItem>(recipe, count, node());
    };
    using enum EffectType;
    prts[dust] = poolOf(Effects::Dust(), maxCount);
    prts[gasExplosion] = poolOf(Explosions::Gas(), maxCount);
    prts[changerPickUp] = poolOf(Effects::PickUp(), maxCount);
    prts[dummyKnockedOver] = poolOf(Effects::KnockOut(), maxCount);
    prts[waterSplash] = poolOf(Effects::Splash(), maxCount);
    for (BombType kind : enumValues<BombType>) prts_boom[kind] = poolOf(Explosions::Of(kind), maxCount);
    prts_break = poolOf(Effects::Debris(), breakMaxCount);
}

void ParticleManager::PlayParticle(Vector3 pos, EffectType id) {
    CyclicPool<ParticleItem>& pool = prts.at(id);
    // Looks at the next item without taking it, so a skipped request uses up nothing.
    if (id == EffectType::dust && pool.next().IsEmitting()) return;
    ParticleItem& item = pool.Take();
    item.SetPosition(pos);
    item.Play();
}

void ParticleManager::PlayBoom(Vector3 pos, BombType id, float scale) {
    ParticleItem& item = prts_boom.at(id).Take();
    item.SetPosition(pos);
    // Set on every play, because the item still has the scale of its previous blast.
    item.SetScale(scale);
    item.Play();
}

void ParticleManager::PlayBreak(Vector3 pos, Quaternion rot, MaterialPtr mat, MeshPtr mesh) {
    ParticleItem& item = prts_break.Take();
    item.SetShape(std::move(mesh));
    item.SetPosition(pos);
    item.SetRotation(rot);
    item.SetMaterial(std::move(mat));
    item.Play();
}
