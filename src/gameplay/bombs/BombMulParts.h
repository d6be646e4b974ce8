#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class BombMul;
class MeshRenderer;
class RigidBody;

/// One of the small bombs that a cluster bomb scatters. It stands on a child of the cluster, with a body of its own.
class BombMulParts : public Component {
public:
    /// Sends it flying, to explode a moment later.
    void Boom();
    void Explode();
    /// Hides it in the cluster again. The artifacts' chances for its next blast are drawn here.
    void ResetBomb();

    bool IsExploded() const { return isExploded; }
    Vector3 BombPos() const;

private:
    void OnCreated() override;

    Ref<BombMul> bomb_parent;
    Ref<RigidBody> rb;
    Ref<MeshRenderer> rend;
    Vector3 init_pos;
    float radius = 0;
    double damage = 0;
    bool isExploded = false;
};
