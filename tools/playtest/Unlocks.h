#pragma once

#include "framework/data/UnlockType.h"

/// Unlocks features without playing for them. Call these from `DriverOptions::prepare`, or later: an open hub follows.
namespace Unlocks {

/// Every feature, with no hint or tutorial left.
void All();
/// One feature and its tab, at that step of `DataUser::unlockStatus`.
void Set(UnlockType type, int status);

}  // namespace Unlocks
