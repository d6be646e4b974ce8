/*
 * Hands out start positions by random steps; the excess past 1 is dropped, so 0.9 plus 0.15 gives
 * 0.
 */
#include "gameplay/level/VehicleManager.h"

#include "engine/core/Random.h"

float VehicleManager::GetCarPosition() {
    carPos += Random::global().Range(0.1f, 0.2f);
    if (carPos >= 1) carPos = 0;
    return carPos;
}
