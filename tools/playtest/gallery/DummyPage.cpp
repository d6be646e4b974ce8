/*
 * Builds a small stage with its own ground and camera, places five dummies on it and takes one
 * picture of their poses and one after they are blown over. Everything hangs under the stage node,
 * so the limbs can be gathered from there.
 */
#include "content/dummies/Dummy.h"
#include "content/solids/Solids.h"
#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Node.h"
#include "gameplay/destruction/DamagableHuman.h"
#include "playtest/Gallery.h"

namespace {

/// The idle pose and the four gestures, then all five after a blast in their midst.
const GalleryPage page("dummies", [](Gallery& gallery) {
    Driver& driver = gallery.Launch();
    constexpr Vector3 place{0, 2000, 0};  // Far above the game's own world.
    Node& stage = Node::Create("Stage");
    stage.SetPosition(place);
    RenderSettings::Instance->center = place;
    // The top of the box is at the stage's height 0, where the dummies stand. The same bounds
    // serve for the solid ground and for the visible mesh.
    const Bounds lawn{{-400, -10, -400}, {400, 0, 400}};
    Solids::AddTerrainBox(stage, lawn);
    stage.Add<MeshRenderer>(MeshBuilder().Paint(Color::Hex(0x8AD650)).Box(lawn.center(), lawn.size()).Build());
    Node& eye = stage.AddChild("Camera");
    eye.SetLocalPosition({0, 55, -85});
    eye.LookAt(place + Axis::up * 12.f);
    eye.Add<Camera>().depth = 10;

    std::vector<DamagableHuman*> dummies;
    for (Vector3 at : {Vector3{0, 0, -32}, {-15, 0, -2}, {15, 0, -2}, {-13, 0, 50}, {13, 0, 50}}) {
        const int index = int(dummies.size());
        DamagableHuman& dummy = *dummies.emplace_back(AddDummy(stage, at, at.x, index).Get<DamagableHuman>());
        dummy.ShowObject();
        dummy.ActivateObject();
        // Dummy 0 gets no trigger and stays idle; dummies 1 to 4 get talk1 to talk4.
        if (index > 0) dummy.node().Get<Animator>()->SetTrigger(fmt::format("talk{}", index));
    }
    driver.Run(1);
    gallery.Save("dummies");

    // All dummies are broken before any limb is pushed. The blast starts at the stage's origin,
    // given in world coordinates, between the front dummy at z = -32 and the rear pair at z = 50.
    for (DamagableHuman* dummy : dummies) dummy->BreakHuman();
    for (RigidBody* limb : stage.GetAllInChildren<RigidBody>()) limb->AddExplosionImpulse(7000, place, 120, 20);
    driver.Run(3);
    gallery.Save("dummies_down");
});

}  // namespace
