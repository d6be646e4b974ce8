#pragma once

#include "gameplay/bombs/Bomb.h"

/// Flies straight, and goes off at its first contact or when its fuel is spent.
class BombRocket : public Bomb {
public:
    BombRocket();

    void ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) override;

private:
    void OnContact(const Contact&) override;
};
