#pragma once

#include "gameplay/bombs/Bomb.h"

class IPlaceble;
struct RayHit;

/// The sticky bomb: it holds on to the first surface that takes it, and waits for the detonator.
class BombGen : public Bomb {
public:
    BombGen();

    Ref<Node> splat;  ///< Set by the template; shows while it is stuck flat to a wall.

    void ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) override;
    void DropBomb() override;
    /// From now on it moves with `parent`.
    void PlaceBomb(Node& parent);

private:
    static constexpr float rayTime = 0.05f;  ///< Seconds between two looks ahead.

    void OnFrame() override;
    void OnContact(const Contact& contact) override;
    void HideBomb() override;
    void LookAhead();
    void SitOn(const RayHit& hit);

    Vector3 lerpBombPos;  ///< Trails the bomb, so that a ray from here starts outside what it has just hit.
    float timer_ray = 0;
    bool isStuck = false;
};
