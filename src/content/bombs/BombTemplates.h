#pragma once

#include "engine/scene/Resources.h"
#include "framework/data/BombType.h"

/// The objects that fill the bomb pools.
namespace BombTemplates {

NodeTemplate Of(BombType type);

}  // namespace BombTemplates
