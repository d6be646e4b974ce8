/*
 * Takes a breakable object from whole to falling to broken. PrepareObject restores the start state
 * and ActivateObject makes it live; after that, Damage lowers finalHealth and decides what
 * follows. Past a first share of lost health the mesh gives way to its cells, past a larger one
 * FallDown frees the body, and at zero Break hands the body's motion to the cells. isStatic and
 * isBreak keep the last two steps from running twice. OnFrame serves two delays and then switches
 * the component off.
 */
#include "gameplay/destruction/ObjectBreak.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataGame.h"
#include "framework/data/DataProgress.h"
#include "gameplay/destruction/ObjectBreakCells.h"
#include "gameplay/destruction/ParticleManager.h"
#include "gameplay/destruction/PieceBody.h"
#include "gameplay/destruction/TextInfoLogic.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/GameData.h"
#include "gameplay/level/Layers.h"
#include "gameplay/level/LevelManager.h"
#include "ui/settings/MenuSettings.h"

namespace {

// Shares of the full health.
constexpr double crackDamage = 0.1, fallDamage = 0.4, hardestKnock = 0.15;

// With half the health gone, a cell is drawn at 1 - 0.15 * 0.5 = 0.925 of its size.
constexpr float cellShrink = 0.15f;  ///< How much smaller the cells are just before it breaks.
constexpr float softestKnockSpeed = 5, hardestKnockSpeed = 30;  ///< Units per second.
constexpr float fallSpin = 3;                                   ///< Radians per second about each axis, at most.
constexpr double autoRunDamage = 512;

/// The level is not over while things are still coming down.
void RestartQuietTimer() {
    GameLogic::Instance->ResetTimerEnd();
}

}  // namespace

void ObjectBreak::ForceAwake() {
    // Several methods call this first, in no fixed order, and rend marks that it has run. A second
    // run would take a moved pose for the start pose and add the vertices to meshCenterInit again.
    if (rend) return;
    initParent = node().parent();
    initPosition = node().localPosition();
    initRotation = node().localRotation();
    initScale = node().localScale();

    rend = node().Get<MeshRenderer>();
    material = rend->material();
    const std::vector<Vertex>& vertices = rend->mesh()->vertices();
    for (const Vertex& vertex : vertices) meshCenterInit += vertex.position / float(vertices.size());
    const float size = glm::length(rend->bounds().size());
    // Half the diagonal of the bounds decides: a diagonal of 24 gives 12, which is a small piece
    // but not a small object. Glass counts as a small object at any size.
    smallPiece = size / 2 < 15;
    smallObject = size / 2 < 5 || sndType == BreakSndType::glass;
    rend->SetEnabled(false);

    rb = &AddPieceBody(node(), rend->mesh(), IsBoxCollider, size, 500, 1300);
    rb->SetUseGravity(false);

    if (objectCallBack) return;
    objectCallBack = node().GetInChildren<IObjectCallBack>();
    if (!objectCallBack) return;
    objectCallBack->GoAwake();
    // This changes the base health alone; initHealth and finalHealth follow when UpdateHealth next
    // runs.
    if (objectCallBack->Health() > 0) health = objectCallBack->Health();
}

std::string ObjectBreak::FragmentPath() {
    if (NonLevelFolder) return Replaced(Replaced(BreaksPath, "Assets/", ""), ".prefab", "");
    if (const_country.empty()) const_country = fmt::format("{:02}", DataProgress::data->world_id);
    const std::string folder = "Levels/cntr" + const_country + "/Prefabs/";
    // In world 3, "Assets/Prefabs/Objects/Wall.prefab" becomes "Levels/cntr03/Prefabs/Wall".
    return Replaced(Replaced(BreaksPath, "Assets/Prefabs/Objects/", folder), ".prefab", "");
}

void ObjectBreak::LoadMeshBreaks() {
    Resources::Instance->LoadAsync<NodeTemplate>(FragmentPath(), *this, [this](auto fragments) {
        if (fragments) {
            SetupMeshBreaks(Instantiate(*fragments, &node()));
        } else {
            Log::Warning("LEVEL MESH BREAKS LOAD FAILED");
        }
        // Reported after a failure too, or the level manager would get no answer for this object.
        LevelManager::Instance->LoadLevelMeshBreaksResult();
    });
}

void ObjectBreak::SetupMeshBreaks(Node& obj_cells) {
    // The start pose and the renderer must be known before the cells are prepared against this
    // object.
    ForceAwake();
    const std::vector<Collider*> given = obj_cells.GetAllInChildren<Collider>();
    for (size_t i = 0; i < given.size(); ++i) {
        // Each pair is taken once, so 4 colliders make 6 calls. Neighbouring cells touch, and
        // would otherwise press each other apart.
        for (size_t j = 0; j < i; ++j) given[i]->IgnoreCollision(*given[j]);
    }
    const std::vector<ObjectBreakCells*> found = obj_cells.GetAllInChildren<ObjectBreakCells>(Inactive::include);
    breakCells.assign(found.begin(), found.end());
    for (ObjectBreakCells* cell : found) cell->PrepareBreakCell(*this);
}

void ObjectBreak::RevertBreaksParent() {
    // Once prepared, it already has the local pose that belongs under this parent.
    if (initParent) node().SetParent(initParent, !isStatic);
    for (ObjectBreakCells* cell : breakCells) {
        if (cell) cell->RevertParent();
    }
}

void ObjectBreak::PrepareObject() {
    ForceAwake();
    SetEnabled(true);
    // Must be set before RevertBreaksParent, which reads it to choose between keeping the local
    // pose and keeping the world pose.
    isStatic = true;
    isBreak = goFallDown = goRefreshFall = false;
    rb->SetSimulated(false);
    rb->SetDetectCollisions(false);
    // An object without collisions keeps the layer that RemoveCollision gave it.
    if (!noCollision) node().SetLayer(isDynamic ? Layers::moving : smallObject ? Layers::smallObject : Layers::object);
    node().SetLocalPosition(initPosition);
    node().SetLocalRotation(initRotation);
    node().SetLocalScale(initScale);
    finalHealth = initHealth;
    ClearBombs();
    for (ObjectBreakCells* cell : breakCells) {
        if (cell) cell->Reset();
    }
    RevertBreaksParent();
    if (objectCallBack) objectCallBack->GoPrepareObject();
}

void ObjectBreak::ActivateObject() {
    rb->SetDetectCollisions(true);
    OnFallDown.clear();
    timer_refresh_fall = 0;
    goRefreshFall = true;
    SetEnabled(true);
    // Comes after SetEnabled, because this damage may break the object, and Break has to have the
    // last word in switching the component off.
    if (GameData::data->AutoRun) Damage(autoRunDamage, true);
    if (objectCallBack) objectCallBack->GoActivateObject();
}

void ObjectBreak::UpdateHealth() {
    // A base of 100 at a scale of 2 gives 200, and the hardest knock then costs 30. It also
    // refills the health, so damage taken before is forgotten.
    initHealth = finalHealth = health * DataGame::data->health_scale;
    healthCollisionDeduct = hardestKnock * initHealth;
}

void ObjectBreak::RemoveCollision() {
    node().SetLayer(Layers::noCollision);
    // The flag does more than keep the layer: such an object takes no knocks and never falls, but
    // it can still be damaged and broken.
    noCollision = true;
}

void ObjectBreak::RendVisibility(bool value) {
    ForceAwake();
    rend->SetEnabled(value);
}

bool ObjectBreak::AddBomb(IBomb& bomb) {
    // A broken object has already dropped its bombs, so one added now would stay attached to
    // something that is gone.
    if (!isBreak) bombs_placed.Add(bomb);
    return !isBreak;
}

float ObjectBreak::Height() const {
    // This is the y of the topmost point, not the distance from bottom to top. The renderer is
    // looked up anew, so it works before ForceAwake too.
    return node().Get<MeshRenderer>()->bounds().max.y;
}

Vector3 ObjectBreak::Center() const {
    return node().Get<MeshRenderer>()->bounds().center();
}

void ObjectBreak::RefreshMeshCenter() {
    meshCenter = node().ToWorld(meshCenterInit);
}

void ObjectBreak::OnFrame() {
    if (goRefreshFall && (timer_refresh_fall += Time::deltaTime()) > refresh_fall_delay) {
        goRefreshFall = false;
        RefreshFallCheck();
    }
    if (goFallDown && (timer_falldown += Time::deltaTime()) > falldown_delay) {
        goFallDown = false;
        FallDown();
    }
    // Whoever sets goFallDown later must enable the component again, or the delay never runs down.
    if (!goRefreshFall && !goFallDown) SetEnabled(false);
}

void ObjectBreak::OnContact(const Contact&) {
    const float speed = rb->speed();
    if (isStaticGround || noCollision || noCollisionDamage || speed < softestKnockSpeed) return;
    // The object's own speed counts, not that of what strikes it. At 15 units a second the share
    // is 0.1 + 0.9 * 0.5 = 0.55, so a hardest knock of 30 costs 16.5; from 30 units a second on it
    // costs all 30.
    Damage(healthCollisionDeduct * (0.1 + 0.9 * std::min(speed / hardestKnockSpeed, 1.f)), true);
}

void ObjectBreak::Damage(double value, bool show_damage) {
    if (!(finalHealth > 0)) return;
    // A hit of 50 on the last 30 health counts as 30, so the level is never credited with more
    // than the object had.
    const double applied = std::min(finalHealth, value);
    GameLogic::Instance->ApplyDamage(applied);
    if (show_damage) {
        // Shown before the subtraction, since the comparison needs the health from before the hit.
        TextInfoLogic::Instance->ShowDamage(DamageType::generic, rb->worldCenterOfMass(), applied, value > finalHealth,
                                            false);
    }
    finalHealth -= value;
    if (finalHealth <= 0) {
        // Falling comes first even when the object breaks at once, because FallDown is what tells
        // the dependents that their support has gone.
        FallDown();
        return Break();
    }

    const double fraction = std::clamp((initHealth - finalHealth) / initHealth, 0.0, 1.0);
    // With isStaticStart, any damage that it survives is enough to crack it and bring it down.
    if (fraction > crackDamage || isStaticStart) {
        ShowBreakCells();
        for (ObjectBreakCells* cell : breakCells) {
            cell->Show();
            cell->Scale(1 - cellShrink * float(fraction));
        }
    }
    if (fraction > fallDamage || isStaticStart) FallDown();
}

void ObjectBreak::FallDown() {
    if (!isStatic || noCollision) return;
    node().SetParent(nullptr);
    RestartQuietTimer();
    // Cleared before the dependents are told, so that a chain of them leading back here ends at
    // the first test.
    isStatic = false;
    node().SetLayer(Layers::moving);
    rb->SetSimulated(true);
    rb->SetUseGravity(true);
    rb->AddTorque(Random::global().InBox(Vector3{fallSpin}), ForceMode::velocityChange);
    ShowBreakCells();
    for (const GameCallbacks::FalldownCallback& dependent : OnFallDown) dependent();
}

void ObjectBreak::ShowBreakCells() {
    // An enabled renderer means that the object is still drawn whole, so the swap to cells happens
    // once.
    if (!rend->enabled()) return;
    RefreshMeshCenter();
    rend->SetEnabled(false);
    for (ObjectBreakCells* cell : breakCells) cell->Show();
}

void ObjectBreak::Break() {
    if (std::exchange(isBreak, true)) return;
    if (DataProgress::data->level_total_done == 0) MenuSettings::Instance->CheckFPS();
    RestartQuietTimer();
    SetEnabled(false);
    ShowBreakCells();  // One without collisions never fell, so it may still be whole.

    RefreshMeshCenter();
    if (sndType != BreakSndType::glass) {
        // Larger pieces give a pulse about half the time, so a collapse does not become one long
        // buzz.
        if (!smallPiece && Random::global().Range(0, 100) >= 51) Platform::Instance->Pulse(Haptic::light);
        ParticleManager::Instance->PlayParticle(meshCenter, EffectType::dust);
    }
    AudioManager::Instance->Play(sndType, meshCenter);
    // isBreak is already set, so a bomb dropped here cannot attach itself again.
    ClearBombs();

    // Saved before the body is stopped below; the cells fly on with this motion while the emptied
    // body stays behind.
    const Vector3 velocity = rb->velocity(), angular = rb->angularVelocity();
    node().SetLayer(Layers::broken);
    rb->SetDetectCollisions(false);
    rb->SetUseGravity(false);
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    rb->SetInterpolate(false);
    for (ObjectBreakCells* cell : breakCells) cell->Break(velocity, angular);
    if (objectCallBack) objectCallBack->GoBreak();
}
