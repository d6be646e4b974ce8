#include "gameplay/bombs/BombBonus0.h"

#include "framework/utils/NumberCalculator.h"

void BombBonus0::RefreshPower() {
    radius = 28;
    // It has no upgrades, yet buildings grow stronger with the player: it borrows the best attack there is.
    damage = 0;
    for (int kind = 0; kind < mainBombKinds; ++kind)
        damage = std::max(damage, NumberCalculator::GetBombAttack(kind, -1));
}
