#pragma once

#include "engine/core/Math.h"

class Node;

/// Adds a crash dummy that stands on `position`, in the parent's space. At a `yawDegrees` of 0 it faces -z. It is
/// about 19 units tall and 7 wide; `variant` picks its shirt.
Node& AddDummy(Node& parent, Vector3 position, float yawDegrees = 0, int variant = 0);
