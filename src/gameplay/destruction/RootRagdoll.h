#pragma once

#include "engine/scene/Component.h"

/// Marks the node under which a dummy's jointed limbs stand.
class RootRagdoll : public Component {};
