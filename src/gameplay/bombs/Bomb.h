#pragma once

#include "engine/scene/Component.h"
#include "gameplay/bombs/Blast.h"
#include "gameplay/bombs/Flight.h"
#include "gameplay/bombs/IBomb.h"

class MeshRenderer;
class RigidBody;
class Trail;

/// What the explosive kinds share: resting in the pool, the throw, their own gravity, the fuse and the blast. Its node
/// has the body and the collider; all that is seen and heard of it hangs under its first child.
class Bomb : public Component, public IBomb {
public:
    static constexpr size_t blastCapacity = 512;

    // Set by the template.
    float force = 0;  ///< The impulse that its blast has to share out.

    void ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) override;
    void ExplodeBomb() override;
    void ResetBomb() override;
    void DropBomb() override {}
    void ApplyScale(float value) override;
    Vector3 BombPosition() const override;
    Vector3 BombVelocity() const override;
    ::BombType BombType() const override { return bombType; }
    Node& BombObject() const override { return node(); }

    /// Before the artifacts.
    float Radius() const { return radius; }
    double Attack() const { return damage; }

    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

protected:
    struct Traits {
        Flight flight;
        MinMaxPair fuse;  ///< Seconds from the throw; zero for none.
        float upwardModifier = 3;
        bool pushesKinematic = false;  ///< Kinematic bodies then take their share of the force, though they stay put.
        float pushReach = 1;           ///< Of the blast's radius.
    };

    Bomb(::BombType bombType, const Traits& traits) : bombType(bombType), traits(traits) {}

    /// Sets `radius` and `damage`.
    virtual void RefreshPower();
    /// Its node turns inactive once its trail has faded.
    virtual void HideBomb();
    /// Takes it out of sight and out of the physics world, but leaves its node active.
    void Vanish();
    void ReturnToManager();
    /// It has arrived: from now on it has its full size, and falls like the rubble around it.
    void EndFlight();
    void LengthenFuse(float seconds) { boomTime += seconds; }

    Ref<RigidBody> rb;
    Ref<Collider> col;
    float radius = 0;
    double damage = 0;
    bool isShoot = false;  ///< In flight; for the sticky bomb, still looking for a surface.

private:
    void Swell();

    ::BombType bombType;
    Traits traits;
    Ref<Node> model;
    Ref<MeshRenderer> rend;
    Ref<Trail> trail;  ///< Only where it stands beside the model: it fades once the bomb has gone.
    Vector3 fallDown;
    float modelSize = 1;
    float ringScale = 1;
    float timer = 0, boomTime = 0;
};
