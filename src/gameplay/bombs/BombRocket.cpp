#include "gameplay/bombs/BombRocket.h"

BombRocket::BombRocket()
    : Bomb(::BombType::rocket,
           {.flight = {.speed = 200, .slowestExtra = 0.5f, .spins = false}, .fuse = {2, 3}, .pushReach = 2}) {}

void BombRocket::ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion, bool multiply) {
    // It starts below the line of sight and never falls, so it would pass over what was tapped.
    const Vector3 dip{0, 3, 0};
    Bomb::ShootBomb(targetPos - dip, pos, LookRotation(targetPos), multiply);
}

void BombRocket::OnContact(const Contact&) {
    if (isShoot) ExplodeBomb();
}
