#pragma once

#include "framework/data/UnlockType.h"

#include <optional>

/// The first feature that is still locked although the player has come far enough for it.
std::optional<UnlockType> NextUnlock();
