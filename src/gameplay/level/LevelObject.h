#pragma once

#include "engine/scene/Component.h"

/// Marks the node under which a level's standing objects are gathered.
class LevelObject : public Component {};
