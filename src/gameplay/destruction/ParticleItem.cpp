/*
 * Passes pose, look and playback on to one particle system, mostly by rewriting its settings in
 * place. Nothing is restored after a play, so a reused item keeps its last scale, shape and
 * material until a setter replaces them.
 */
#include "gameplay/destruction/ParticleItem.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

void ParticleItem::OnCreated() {
    particles = node().GetInChildren<ParticleSystem>();
}

void ParticleItem::SetPosition(Vector3 position) {
    node().SetPosition(position);
}

void ParticleItem::SetRotation(Quaternion rotation) {
    node().SetRotation(rotation);
}

void ParticleItem::SetScale(float scale) {
    node().SetLocalScale(scale);
}

void ParticleItem::Play() {
    Stop(true);
    particles->Play();
}

void ParticleItem::Play(int count) {
    // The new count stays in the settings, so a later plain Play uses it too; without bursts the
    // count is ignored.
    if (!particles->settings.bursts.empty()) particles->settings.bursts[0].count = count;
    Play();
}

void ParticleItem::Stop(bool clear) {
    particles->Stop(clear);
}

bool ParticleItem::IsEmitting() const {
    return particles->isEmitting();
}

void ParticleItem::SetShape(MeshPtr mesh) {
    constexpr float smallestSize = 3;
    // Extents of length 10 give particles from 4.5 to 10; a missing mesh or one below 3 gives 1.35
    // to 3. Measured before the mesh is moved away below.
    const float size = std::max(mesh ? glm::length(mesh->bounds().extents()) : 0, smallestSize);
    particles->settings.size = {0.45f * size, size};
    particles->settings.shape = ParticleSettings::Shape::mesh;
    particles->settings.shapeMesh = std::move(mesh);
}

void ParticleItem::SetSkinnedMesh(const MeshRenderer& renderer) {
    particles->settings.shape = ParticleSettings::Shape::mesh;
    particles->settings.shapeMesh = renderer.mesh();
}

void ParticleItem::SetMesh(MeshPtr mesh) {
    particles->settings.mesh = std::move(mesh);
}

void ParticleItem::SetMaterial(MaterialPtr mat) {
    particles->settings.material = std::move(mat);
}

void ParticleItem::SetGradient(const Gradient& grd) {
    particles->settings.colorOverLife = grd;
}
