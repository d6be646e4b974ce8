#pragma once

#include "engine/render/Mesh.h"
#include "framework/data/BombType.h"

class MeshRenderer;
class Node;

/// What the bombs look like. Each has a radius of about 1, its fuse on top and its face towards -z; the rocket points
/// along z. Their shells are white, and take the colour of a material from `BombLooks`.
namespace BombModels {

MeshPtr MeshOf(BombType type);
/// The goo around a sticky bomb that sits on a wall, which lies below it.
MeshPtr Splat();
/// One of the balls that a cluster bomb scatters.
MeshPtr ClusterPart();

/// Shows the model on `node` in its first look, with a spark on its fuse if it has one.
MeshRenderer& Add(Node& node, BombType type);

}  // namespace BombModels
