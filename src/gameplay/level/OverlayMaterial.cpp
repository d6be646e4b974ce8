/*
 * Counts entries and exits of the trigger and picks the material from the count.
 */
#include "gameplay/level/OverlayMaterial.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

void OverlayMaterial::OnCreated() {
    rend = node().Get<MeshRenderer>();
    mat_init = rend->material();
    node().Get<Collider>()->onTriggerExit = Guard([this] { SetCount(count - 1); });
}

void OverlayMaterial::SetCount(int value) {
    // Exits of colliders that were inside during a Reset would otherwise make the count negative.
    count = std::max(value, 0);
    if (rend) rend->SetMaterial(count > 0 ? mat_overlay : mat_init);
}
