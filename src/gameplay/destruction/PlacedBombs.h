#pragma once

#include "engine/scene/Ref.h"

class IBomb;
class Node;

/// The sticky bombs attached to one surface.
class PlacedBombs {
public:
    void Add(IBomb& bomb);
    /// Drops those that are still somewhere under `surface`, and forgets all. One that has exploded since, and has
    /// been thrown again, may be stuck to something else by now.
    void DropAll(const Node& surface);

private:
    std::vector<Ref<IBomb>> bombs;
};
