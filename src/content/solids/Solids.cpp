/*
 * Builds the invisible colliders of worlds and levels, each as a child of the node passed in or on
 * that node itself. The layer and the added components decide how a solid behaves; the shapes are
 * only planes and boxes.
 */
#include "content/solids/Solids.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/level/BreakZone.h"
#include "gameplay/level/Layers.h"
#include "gameplay/level/ObjectDamage.h"
#include "gameplay/level/ObjectPlaceble.h"

namespace {

constexpr float heavyMass = 8000;
constexpr float crushReach = 1.5f;  ///< How far a heavy body's trigger stands out, so that it hurts before it lands.

}  // namespace

Node& Solids::AddGround(Node& parent, float height) {
    Node& ground = parent.AddChild("Ground");
    ground.SetLayer(Layers::terrain);
    ground.SetLocalPosition(Axis::up * height);
    ground.Add<PlaneCollider>();
    return ground;
}

Node& Solids::AddTerrainBox(Node& parent, Bounds box, bool holdsBombs) {
    Node& terrain = parent.AddChild("Terrain");
    terrain.SetLayer(Layers::terrain);
    terrain.Add<BoxCollider>(box);
    if (holdsBombs) terrain.Add<ObjectPlaceble>();
    return terrain;
}

Node& Solids::AddKillZone(Node& parent, Bounds box) {
    // `holdsBombs` stays false, so a kill zone gets no `ObjectPlaceble`.
    Node& zone = AddTerrainBox(parent, box);
    zone.SetName("KillZone");
    zone.Add<BreakZone>();
    return zone;
}

ObjectDamage& Solids::MakeHeavyBody(Node& node, Bounds box) {
    node.SetLayer(Layers::heavy);
    node.Add<RigidBody>(RigidBody::Settings{.mass = heavyMass, .linearDamping = 0.1f, .kinematic = true});
    node.Add<BoxCollider>(box);
    // The trigger shares the solid box's centre and is 2 * 1.5 = 3 longer along each axis, so it
    // stands out 1.5 on every side.
    node.Add<BoxCollider>(box.size() + 2 * crushReach, box.center()).SetTrigger(true);
    return node.Add<ObjectDamage>();
}
