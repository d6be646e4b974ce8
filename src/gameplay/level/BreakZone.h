/*
 * Hits what it touches with the largest finite double, so the amount of health left does not
 * matter; nodes without an `IDamageable` are passed over.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/IDamageable.h"

#include <limits>

/// Destroys whatever touches its solid collider.
class BreakZone : public Component {
    void OnContact(const Contact& contact) override {
        if (auto* target = contact.other.node().Get<IDamageable>()) {
            target->Damage(std::numeric_limits<double>::max(), true);
        }
    }
};
