#pragma once

#include <vector>

#include "gameplay/bombs/Bomb.h"

class BombMulParts;

/// The cluster bomb: when its fuse has burnt down it explodes and scatters its parts, which explode in their turn.
class BombMul : public Bomb {
public:
    BombMul() : Bomb(::BombType::mul, {.flight = {150, {-70, -64}}, .fuse = {2, 2.5f}}) {}

    void ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) override;
    void ExplodeBomb() override;
    void ResetBomb() override;
    void ChildBombExploded();

private:
    void OnCreated() override;
    /// Its node stays active for the parts.
    void HideBomb() override { Vanish(); }

    std::vector<Ref<BombMulParts>> bomb_muls;
};
