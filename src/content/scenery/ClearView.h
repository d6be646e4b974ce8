#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Lets trees and houses stand close around the level without ever hiding it: what the orbiting camera comes near
/// sinks into the ground, while it is still outside an upright picture, and rises again behind it.
class ClearView : public Component {
public:
    /// `item` is at the origin, and what it draws stands at `anchor` within `bounds`.
    void Watch(Node& item, Vector3 anchor, const Bounds& bounds);

private:
    struct Item {
        Ref<Node> node;
        Vector2 place;
        float radius, height;
        float sunk = 0;  ///< Share of its height.
    };

    void OnLateFrame() override;

    std::vector<Item> items;
    Vector2 lastEye;
};
