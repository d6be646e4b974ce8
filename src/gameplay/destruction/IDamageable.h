#pragma once

/// What explosions hurt.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// `showDamage` asks for a floating number.
    virtual void Damage(double damageTaken, bool showDamage) = 0;
};
