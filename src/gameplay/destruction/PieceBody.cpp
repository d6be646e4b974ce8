/*
 * Gives a node a body and a collider made from its mesh, with simulation and contacts off until
 * the caller turns them on.
 */
#include "gameplay/destruction/PieceBody.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

RigidBody& AddPieceBody(Node& node, const MeshPtr& mesh, bool boxCollider, float size, float leastMass,
                        float extraMass) {
    RigidBody* body = node.Get<RigidBody>();
    if (!body) {
        // With 350 and 1250, size 16 weighs 350, size 24 weighs 975 and size 32 weighs 1600. A
        // body already on the node keeps its own mass and damping.
        body = &node.Add<RigidBody>(RigidBody::Settings{.mass = leastMass + extraMass * InverseLerp(16, 32, size),
                                                        .linearDamping = 0.25f,
                                                        .angularDamping = 0.05f});
    }
    body->SetSimulated(false);
    body->SetDetectCollisions(false);
    if (boxCollider) {
        node.Add<BoxCollider>(mesh->bounds());
    } else {
        node.Add<MeshCollider>(mesh);
    }
    return *body;
}
