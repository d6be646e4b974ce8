/*
 * Builds the collision table in two passes: every layer is cleared, then the rows give some layers
 * their partners.
 */
#include "gameplay/level/Layers.h"

#include "engine/physics/Physics.h"

void Layers::ApplyCollisionMatrix() {
    struct Row {
        int layer;
        LayerMask others;
    };
    // These three have no row of their own; their pairs are given from the other side.
    constexpr LayerMask standing = LayerMask::Of({terrain, object, smallObject});
    // Small cells are most of the debris, so they pass through each other and through everything else that is light.
    constexpr Row rows[] = {
        {bomb, standing | LayerMask::Of({moving, heavy, dummy, changer})},
        {moving, standing | LayerMask::Of({moving, smallCell, bomb, heavy, dummy, ragdoll})},
        {smallCell, standing | LayerMask::Of({moving, heavy, dummy})},
        {heavy, standing | LayerMask::Of({moving, smallCell, bomb, heavy, dummy, ragdoll})},
        {dummy, standing | LayerMask::Of({moving, smallCell, bomb, heavy, dummy})},
        {ragdoll, standing | LayerMask::Of({moving, heavy, ragdoll})},
        {water, LayerMask::Of({bomb, moving, smallCell, heavy, dummy, ragdoll})},
    };
    Physics& physics = *Physics::Instance;
    // Clearing has to come first, or it would wipe the rows. `noCollision`, `detonator` and
    // `broken` appear in no row, so nothing is added for them.
    for (int layer = 0; layer < LayerMask::layerCount; ++layer) physics.SetLayerCollisions(layer, {});
    for (const Row& row : rows) physics.SetLayerCollisions(row.layer, row.others);
}
