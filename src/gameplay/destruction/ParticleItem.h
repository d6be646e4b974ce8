#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

class MeshRenderer;
class ParticleSystem;

/// One pooled effect. Its setters change the first particle system on or below its node; it plays them all.
class ParticleItem : public Component {
public:
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetScale(float scale);

    /// Starts over, clearing what is still in the air.
    void Play();
    /// The same, with `count` particles in the first burst.
    void Play(int count);
    void Stop(bool clear);
    bool IsEmitting() const;

    /// Particles start on the faces of `mesh` and take their size from it.
    void SetShape(MeshPtr mesh);
    /// Particles start on the faces of what `renderer` draws.
    void SetSkinnedMesh(const MeshRenderer& renderer);
    /// The mesh that particles are drawn with.
    void SetMesh(MeshPtr mesh);
    void SetMaterial(MaterialPtr mat);
    /// The colour over a particle's life.
    void SetGradient(const Gradient& grd);

    void OnCreated() override;

private:
    Ref<ParticleSystem> particles;
};
