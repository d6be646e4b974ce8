#pragma once

#include "engine/scene/Component.h"

/// Marks the root node of a level.
class LevelTransform : public Component {};
