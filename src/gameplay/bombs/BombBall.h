#pragma once

#include "gameplay/bombs/Bomb.h"

/// The impact ball: it goes off at its first contact, and shakes the view.
class BombBall : public Bomb {
public:
    BombBall() : Bomb(::BombType::ball, {.flight = {135, {-55'000, -50'000}}}) {}

    void ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) override;
    void ExplodeBomb() override;
    void OnContact(const Contact&) override;

protected:
    using Bomb::Bomb;
};
