/*
 * Lets a heavy body fall, damage what its trigger meets and wear down with each hit, until its
 * first piece breaks and `Stop` takes it out of play. `OnStarted` records the starting state that
 * `Reset` restores.
 */
#include "gameplay/level/ObjectDamage.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/ObjectBreak.h"

void ObjectDamage::OnStarted() {
    // `rb` doubles as the mark that setup is done. `Reset` and `FallDown` call this too, as either
    // may come first, and a second run would record a changed pose and damage as the initial ones.
    if (rb) return;
    init_damage = damage;
    for (ObjectBreak* piece : node().GetAllInChildren<ObjectBreak>()) {
        myBreaks.emplace_back(piece);
        // With `damage` 150 the base health is 148.5, before the health scale is applied.
        piece->health = pieceHealthShare * damage;
        piece->UpdateHealth();
        piece->RemoveCollision();
    }
    initPosition = node().position();
    initRotation = node().rotation();
    rb = node().Get<RigidBody>();
    cols = node().GetAllInChildren<Collider>();
    // Colliders of child nodes are dropped, so switching `cols` leaves them untouched.
    std::erase_if(cols, [&](const Collider* collider) { return &collider->node() != &node(); });
}

void ObjectDamage::Reset() {
    OnStarted();
    isActive = false;
    damage = init_damage;
    rb->SetSimulated(false);
    node().SetPose(initPosition, initRotation);
    for (Collider* collider : cols) collider->SetEnabled(true);
}

void ObjectDamage::FallDown() {
    OnStarted();
    rb->SetSimulated(true);
    isActive = true;
}

bool ObjectDamage::AddBomb(IBomb& bomb) {
    // After `Stop` the colliders are off, and a bomb is refused.
    const bool solid = !cols.empty() && cols[0]->enabled();
    if (solid) bombs_placed.Add(bomb);
    return solid;
}

void ObjectDamage::OnTrigger(Collider& other) {
    IDamageable* target = other.node().Get<IDamageable>();
    if (!isActive || !target) return;
    target->Damage(damage, true);
    damage = std::max(damage - 1, 0.f);  // Below 0 it would heal.
    for (ObjectBreak* piece : myBreaks) piece->Damage(1, true);
    if (!myBreaks.empty() && myBreaks[0]->IsBreak()) Stop();
}

void ObjectDamage::Stop() {
    isActive = false;
    // Its pieces never fall by themselves: one left whole would hang in the air, and so would a bomb.
    for (ObjectBreak* piece : myBreaks) piece->Demolish();
    ClearBombs();
    rb->SetSimulated(false);
    for (Collider* collider : cols) collider->SetEnabled(false);
}
