#pragma once

#include "content/level/Blueprint.h"

class ObjectBreak;

/// Makes `root` a level of world `worldID`: its `LevelInfo`, and below it every breakable object and dummy.
void BuildLevel(Node& root, const Blueprint& blueprint, int worldID);

/// Makes `node` the breakable object of `block`, without placing it or giving it a behaviour. Its fragment template
/// lies outside the worlds' folders. Call it inside a `BuildScope`.
ObjectBreak& AddBreakable(Node& node, const Blueprint::Block& block);
