#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/destruction/IDamageable.h"
#include "gameplay/destruction/IObject.h"

class Animator;
class MeshRenderer;
class ParticleSystem;
class RigidBody;

/// A dummy that stands and chatters until a blast, enough knocks or a long shove turns it into a ragdoll, which pays
/// a few coins. Its node has a body, a capsule and an animator; below it are a `RootRagdoll` and the stars.
class DamagableHuman : public Component, public IObject, public IDamageable {
public:
    static constexpr int talkCount = 4;  ///< The animator has the triggers "talk1" and up.

    double health = 50;

    void PrepareObject() override;
    void ActivateObject() override;
    void ShowObject() override { SetVisible(true); }
    void Damage(double value, bool show_damage) override;

    /// Knocks it over, once for each preparation.
    void BreakHuman();
    void RagdollVis(bool value);
    bool IsRagdoll() const { return isRagdoll; }

private:
    static constexpr float protect_delay = 0.5f;  ///< Seconds in which it may settle unhurt.
    static constexpr float fall_delay = 0.5f;     ///< Seconds between two checks of how far it was pushed.

    void OnCreated() override;
    void OnFrame() override;
    void OnContact(const Contact& contact) override;
    void SetVisible(bool value);
    void Talk();
    void CheckDrift();
    void TurnStars();

    Animator* anim = nullptr;
    RigidBody* rb = nullptr;
    Collider* col = nullptr;
    ParticleSystem* prt_stars = nullptr;
    std::vector<MeshRenderer*> rend_body;
    std::vector<RigidBody*> rbs_rag;
    std::vector<Collider*> col_rag;

    Vector3 initPosition;
    Quaternion initRotation;
    double init_health = 0;
    float animTimer = 0, changeAnim = 5, timer_protect = 0, timer_fall = 0;
    bool isRagdoll = false;
    bool isActive = false;  ///< The level is running.
};
