#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "gameplay/destruction/IDamageable.h"
#include "gameplay/destruction/IPlaceble.h"
#include "gameplay/destruction/PlacedBombs.h"

class MeshRenderer;
class ObjectBreak;
class RigidBody;

/// One fragment of a breakable object: hidden, then shown in place, then loose, until its own small health runs out.
/// Its node's origin should lie in the middle of its mesh, because it shrinks towards that.
class ObjectBreakCells : public Component, public IDamageable, public IPlaceble {
public:
    explicit ObjectBreakCells(MeshPtr mesh);

    void PrepareBreakCell(ObjectBreak& parent);
    /// Back under the node it was made under.
    void RevertParent();
    void Show();
    void Scale(float scale);
    /// Breaks it off.
    void Break(Vector3 velocity, Vector3 angular);
    void DestroyCell();
    /// Hides it in its start state.
    void Reset();

    void Damage(double value, bool show_damage) override;
    float Velocity() const override;
    bool AddBomb(IBomb& bomb) override;
    void ClearBombs() override { bombs_placed.DropAll(node()); }

    bool IsDynamic() const { return isDynamic; }
    bool IsReset() const { return isReset; }

private:
    static constexpr float sleep_delay = 0.5f;   ///< Seconds between the tests of a moving cell.
    static constexpr float wakeup_delay = 2.5f;  ///< Seconds between the tests of a sleeping one.

    void AwakeGo();
    void OnPhysicsStep() override;
    void OnContact(const Contact&) override { Damage(collision_damage, false); }
    void TestSleep();
    void TestWakeUp();

    MeshPtr mesh;
    Ref<ObjectBreak> parentBreak;
    Ref<Node> initParent;
    RigidBody* rb = nullptr;
    MeshRenderer* rend = nullptr;
    Vector3 initPosition;
    Quaternion initRotation;
    PlacedBombs bombs_placed;

    double health = 50, init_health = 50, collision_damage = 5;
    float timer_sleep = 0, timer_wakeup = 0;
    bool isReset = false;
    bool isDynamic = false;        ///< Broken off.
    bool sleep_kinematic = false;  ///< Low enough at the last test to be frozen.
    bool smallCell = false;        ///< Vanishes without a burst.
    bool smallBreak = false;       ///< Casts no shadow, ignores its like, and crumbles within a few contacts.
};
