#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "gameplay/bombs/IBomb.h"

class ObjectBreak;
class RigidBody;
struct NodeTemplate;

/// The thrown barrel. It carries a breakable `Barrel` as its child, which lies where it lands until a blast breaks it.
class BombBarrel : public Component, public IBomb {
public:
    /// `obj_cells` is the fragment template of its breakable.
    explicit BombBarrel(std::shared_ptr<const NodeTemplate> obj_cells) : obj_cells(std::move(obj_cells)) {}

    void ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) override;
    void ExplodeBomb() override {}
    void ResetBomb() override;
    void DropBomb() override {}
    void ApplyScale(float value) override;
    Vector3 BombPosition() const override;
    Vector3 BombVelocity() const override;
    ::BombType BombType() const override { return ::BombType::barrel; }
    Node& BombObject() const override { return node(); }

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    std::shared_ptr<const NodeTemplate> obj_cells;
    Ref<ObjectBreak> objectBreak;
    Ref<RigidBody> rb;
    Vector3 fallDown;
    float timer = 0;  ///< Since the throw.
};
