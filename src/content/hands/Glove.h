#pragma once

#include "content/hands/HandPose.h"
#include "engine/scene/Component.h"

#include <memory>

class Mesh;
class MeshRenderer;

/// A cartoon glove with its sleeve. Its node is the grip: what it holds is a child of that.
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
    void Bend(const HandShape& shape);

    Side side;
    HandPose current;
    Ref<Node> body, palm, sleeve;
    std::shared_ptr<Mesh> fingerMesh;
    Ref<MeshRenderer> fingers;
};
