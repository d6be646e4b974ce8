#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "framework/audio/SoundKinds.h"
#include "gameplay/bombs/GameCallbacks.h"
#include "gameplay/destruction/IDamageable.h"
#include "gameplay/destruction/IObject.h"
#include "gameplay/destruction/IObjectCallBack.h"
#include "gameplay/destruction/IPlaceble.h"
#include "gameplay/destruction/PlacedBombs.h"

#include <array>
#include <span>
#include <string>

class MeshRenderer;
class ObjectBreakCells;
class RigidBody;
struct LayerMask;

/// A block or prop of a level. It stands still as one mesh until it is hurt; then it cracks into its cells, falls,
/// and bursts. Its node needs a `MeshRenderer`; it adds its own collider and, if there is none, its body.
class ObjectBreak : public Component, public IDamageable, public IPlaceble, public IObject {
public:
    // Set by the template, before the object is created.
    float health = 100;  ///< Before the level's scaling.
    BreakSndType sndType = BreakSndType::generic;
    bool isDynamic = false;  ///< A loose prop: on the moving layer from the start, and never counted as unsupported.
    bool noCollisionDamage = false;
    bool IsBoxCollider = false;   ///< It and its cells collide as boxes, and it looks for no slope to lean on.
    bool IsNoStrong = false;      ///< Gains no strength from standing on the ground.
    bool NonLevelFolder = false;  ///< Its fragment template lies outside the worlds' folders.
    std::string BreaksPath;       ///< The authored path of its fragment template.
    std::string const_country;    ///< That template's two-digit world folder; empty for the current world's.

    MaterialPtr material;  ///< Its renderer's, which every cell gets too.

    void Damage(double value, bool show_damage) override;
    void DamageCrit() { Damage(initHealth, true); }
    /// Breaks it however strong it is.
    void Demolish() { Damage(std::max(initHealth, finalHealth), true); }

    float Velocity() const override { return 0; }
    bool AddBomb(IBomb& bomb) override;
    void ClearBombs() override { bombs_placed.DropAll(node()); }

    void PrepareObject() override;
    void ActivateObject() override;
    void ShowObject() override { RendVisibility(true); }

    /// Sets it up now rather than when its tree is built.
    void ForceAwake();
    /// Full health at the current level's scale.
    void UpdateHealth();
    /// From now on it neither collides nor falls.
    void RemoveCollision();
    void ApplyCallBack(IObjectCallBack& call) { objectCallBack = call; }
    void RendVisibility(bool value);

    /// The resource path of its fragment template.
    std::string FragmentPath();
    /// Loads and adopts its fragment template, then reports to the level's loader, also after a failure.
    void LoadMeshBreaks();
    /// Adopts the cells under `obj_cells`, an instance of a fragment template below this object.
    void SetupMeshBreaks(Node& obj_cells);
    /// Puts it and its cells back under the nodes they were made under.
    void RevertBreaksParent();

    void AddObjectBreak(GameCallbacks::FalldownCallback callback) { OnFallDown.push_back(std::move(callback)); }
    /// One of its supports has begun to fall; it may follow after a moment.
    void VerifyFallDown();
    void FallDown();
    void Break();
    void ShowBreakCells();
    void RefreshMeshCenter();

    double FinalHealth() const { return finalHealth; }
    bool IsBreak() const { return isBreak; }
    bool IsStatic() const { return isStatic; }
    bool IsOnGround() const { return isStaticGround; }
    /// The fall check found nothing to rest on, so the first scratch brings it down.
    bool IsUnsupported() const { return isStaticStart; }
    Node& ThisTransform() const { return node(); }
    /// The top of its bounds in the world.
    float Height() const;
    Vector3 Center() const;
    std::span<const Ref<ObjectBreakCells>> cells() const { return breakCells; }

private:
    static constexpr float refresh_fall_delay = 0.15f;  ///< Seconds from activation to the fall check.

    void OnCreated() override { ForceAwake(); }
    void OnFrame() override;
    void OnContact(const Contact&) override;

    // The fall check; see ObjectBreakSupports.cpp.
    void RefreshFallCheck();
    Vector3 BottomPoint() const;
    bool RestsOnGround(Vector3 bottom) const;
    void CastSupportRays(Vector3 bottom, Vector3 extents);
    void CastSlopeRays(float bottomY, Vector3 extents);
    /// Records what ray `index` meets as a support; false if it meets nothing.
    bool FindSupport(int index, Ray ray, float length);
    void FallWithNeighbours(Vector3 extents);
    LayerMask supportMask() const;

    MeshRenderer* rend = nullptr;
    RigidBody* rb = nullptr;
    Ref<IObjectCallBack> objectCallBack;
    Ref<Node> initParent;
    Vector3 initPosition, initScale;
    Quaternion initRotation;
    Vector3 meshCenterInit, meshCenter;  ///< In its own space, and in the world when last asked for.
    std::vector<Ref<ObjectBreakCells>> breakCells;
    PlacedBombs bombs_placed;

    double finalHealth = 0, initHealth = 0;
    double healthCollisionDeduct = 0;  ///< What the hardest knock costs.

    std::array<Ref<ObjectBreak>, 9> objectBreaksRay;  ///< The support that each ray found, while that still stands.
    std::vector<GameCallbacks::FalldownCallback> OnFallDown;

    float timer_falldown = 0, falldown_delay = 0, timer_refresh_fall = 0;
    bool goFallDown = false, goRefreshFall = false;
    bool isStatic = true, isStaticStart = false, isStaticGround = false;
    bool noCollision = false, isBreak = false;
    bool smallPiece = false;   ///< Breaks without a haptic pulse.
    bool smallObject = false;  ///< Holds up only its like.
};
