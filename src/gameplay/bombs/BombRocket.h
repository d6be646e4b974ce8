#pragma once

#include "gameplay/bombs/Bomb.h"

/// Flies straight, and goes off at its first contact or when its fuel is spent. In a rocket level it has fuel
/// for the long way in, and the camera rides behind it while the player's slides steer.
class BombRocket : public Bomb {
public:
    BombRocket();

    void ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) override;

    void OnFrame() override;

private:
    void OnContact(const Contact&) override;
    void HideBomb() override;
    void Steer(Vector2 degrees);

    bool isGuided = false;
};
