#pragma once

#include "content/hands/HandPose.h"
#include "engine/scene/Component.h"

class MeshRenderer;

/// A cartoon glove with its sleeve. Its node is the grip: what it holds is a child of that. The fingers are chains of
/// balls and rods, so that any grip can melt into any other without a new mesh.
class Glove : public Component {
public:
    enum class Side { left, right };

    /// Adds one on a new child of `parent`.
    static Glove& Build(Node& parent, Side side);
    /// Puts `node` where the grip of such a hand would be in `pose`.
    static void Place(Node& node, Side side, const HandPose& pose);

    explicit Glove(Side side) : side(side) {}

    const HandPose& pose() const { return current; }
    void SetPose(const HandPose& pose);
    /// Out of sight it costs nothing.
    void SetVisible(bool visible);

    /// The parts that wear the hand skin.
    std::vector<Ref<MeshRenderer>> skinned;

private:
    static constexpr int rodsPerFinger = 5;

    struct Chain {
        std::array<Ref<Node>, rodsPerFinger + 1> balls;
        std::array<Ref<Node>, rodsPerFinger> rods;
    };

    static void Bend(Chain& chain, const HandShape::Finger& points, float radius, Vector3 mirror);

    Side side;
    HandPose current;
    Ref<Node> body, palm, sleeve;
    std::array<Chain, 4> fingers;
};
