/*
 * A contact only plays a sound; fuse and flight go on.
 */
#include "gameplay/bombs/BombBlack.h"

#include "framework/audio/AudioManager.h"

void BombBlack::OnContact(const Contact&) {
    AudioManager::Instance->PlayBombPut(BombType(), BombPosition());
}
