#pragma once

#include "engine/render/Mesh.h"

class Node;
class RigidBody;

/// Gives a breakable object or a cell what it needs to collide: a body that is kinematic and out of the world, unless
/// the node has one already, and a collider around `mesh`. The body weighs `leastMass` up to a `size` of 16 and
/// `extraMass` more from 32 on.
RigidBody& AddPieceBody(Node& node, const MeshPtr& mesh, bool boxCollider, float size, float leastMass,
                        float extraMass);
