#pragma once

#include "framework/data/UnlockType.h"

#include <string_view>

/// What the home hub, the tab bar and the unlock popup know of the features behind their buttons.
namespace HomeFeatures {

/// Steps of `DataUser::unlockStatus`. Those between `seen` and `byTester` belong to the feature's own tutorial.
inline constexpr int locked = 0, hintPending = 1, seen = 2, byTester = 5;

int& Status(UnlockType type);
/// Moves it on from `step`, and saves. False, with nothing done, at any other step.
bool FinishHint(UnlockType type, int step = hintPending);
/// False while the remote configuration has switched it off.
bool IsOn(UnlockType type);
/// Unlocked, and switched on.
bool IsAvailable(UnlockType type);
/// Whether it has something for the player to claim or do, which lights its badge.
bool IsReady(UnlockType type);
/// Opens the screen behind one of the hub's buttons.
void Open(UnlockType type);
std::string_view IconOf(UnlockType type);

}  // namespace HomeFeatures
