#pragma once

#include "gameplay/bombs/BombBall.h"

/// The bonus levels' bomb: a faster, lighter impact ball that never runs out.
class BombBonus0 : public BombBall {
public:
    BombBonus0() : BombBall(::BombType::bonus, {.flight = {160, {-70, -64}, 0.5f}}) {}

private:
    void RefreshPower() override;
};
