/*
 * Passes each stage of the cluster's life on to its parts: an explosion sends them flying, and a
 * reset hides them again. The parts report their own blasts back, and the shared node goes
 * inactive when the last one has reported.
 */
#include "gameplay/bombs/BombMul.h"

#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "gameplay/bombs/BombMulParts.h"

void BombMul::OnCreated() {
    std::ranges::copy(node().GetAllInChildren<BombMulParts>(Inactive::include), std::back_inserter(bomb_muls));
    Bomb::OnCreated();
}

void BombMul::ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) {
    Bomb::ShootBomb(targetPos, pos, rot, multiply);
    AudioManager::Instance->PlayBombPut(BombType(), pos);
}

void BombMul::ExplodeBomb() {
    Bomb::ExplodeBomb();
    for (BombMulParts* part : bomb_muls) part->Boom();
}

void BombMul::ResetBomb() {
    Bomb::ResetBomb();
    for (BombMulParts* part : bomb_muls) part->ResetBomb();
    node().SetActive(false);
}

// A part keeps its exploded mark through its own reset, so the last to report finds every mark
// set.
void BombMul::ChildBombExploded() {
    if (!isShoot && std::ranges::all_of(bomb_muls, &BombMulParts::IsExploded)) node().SetActive(false);
}
