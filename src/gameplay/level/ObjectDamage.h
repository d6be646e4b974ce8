#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/destruction/IPlaceble.h"
#include "gameplay/destruction/PlacedBombs.h"
#include "gameplay/level/IResetable.h"

class ObjectBreak;
class RigidBody;

/// A heavy body that crushes what it falls on and wears itself out doing so. Its node has a body, a solid collider and
/// a slightly larger trigger; what is seen of it are the breakable objects below that node.
class ObjectDamage : public Component, public IResetable, public IPlaceble {
public:
    static constexpr float pieceHealthShare = 0.99f;  ///< Of `damage`: the base health of each of its pieces.

    float damage = 150;  ///< To the next thing it meets.

    void Reset() override;
    void FallDown();

    float Velocity() const override { return 0; }
    bool AddBomb(IBomb& bomb) override;
    void ClearBombs() override { bombs_placed.DropAll(node()); }

private:
    void OnStarted() override;
    void OnTrigger(Collider& other) override;
    void Stop();

    RigidBody* rb = nullptr;
    std::vector<Collider*> cols;
    std::vector<Ref<ObjectBreak>> myBreaks;
    PlacedBombs bombs_placed;
    Vector3 initPosition;
    Quaternion initRotation;
    float init_damage = 0;
    bool isActive = false;  ///< Falling.
};
