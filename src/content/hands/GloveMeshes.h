#pragma once

#include "content/hands/HandShape.h"
#include "engine/render/Mesh.h"

/// The pieces of a glove, white where the hand skin colours them.
namespace GloveMeshes {

/// Around the origin, long along y and flat along z.
MeshPtr Palm();
/// With the cuff, from the wrist down its -y.
MeshPtr Sleeve();
/// Shapeless until they are bent.
std::shared_ptr<Mesh> Fingers();
/// Lays `fingers` along the curves of `shape`, each point multiplied by `mirror`. Allocates nothing.
void BendFingers(Mesh& fingers, const HandShape& shape, Vector3 mirror);

}  // namespace GloveMeshes
