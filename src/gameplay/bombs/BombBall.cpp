/*
 * Wraps the shared throw and blast with sound, a haptic pulse and a camera shake.
 */
#include "gameplay/bombs/BombBall.h"

#include "engine/platform/Platform.h"
#include "framework/audio/AudioManager.h"
#include "gameplay/view/CameraManager.h"

void BombBall::ShootBomb(Vector3 targetPos, Vector3 pos, Quaternion rot, bool multiply) {
    Bomb::ShootBomb(targetPos, pos, rot, multiply);
    AudioManager::Instance->PlayBombPut(BombType(), pos);
    Platform::Instance->Pulse(Haptic::medium);
}

void BombBall::ExplodeBomb() {
    CameraManager::Instance->CameraShake();
    Bomb::ExplodeBomb();
}

void BombBall::OnContact(const Contact&) {
    // Without the flag, a contact outside the flight would set it off too.
    if (isShoot) ExplodeBomb();
}
