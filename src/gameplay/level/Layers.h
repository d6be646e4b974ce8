#pragma once

#include "engine/physics/LayerMask.h"

/// The game's physics layers.
namespace Layers {

inline constexpr int noCollision = 0;  ///< Every node's default, and a heavy body's pieces. Only blasts find it.
inline constexpr int water = 4;        ///< The trigger of a body of water.
inline constexpr int terrain = 8;      ///< The ground, solid scenery and kill zones.
inline constexpr int bomb = 9;
inline constexpr int object = 10;  ///< Standing breakable objects.
inline constexpr int detonator = 11;
inline constexpr int dummy = 12;
inline constexpr int ragdoll = 13;
inline constexpr int changer = 14;  ///< The trigger of a bomb-changer ring.
inline constexpr int heavy = 15;    ///< A heavy body's own colliders.
inline constexpr int moving = 17;   ///< Loose and falling objects, and large broken-off cells.
inline constexpr int smallCell = 19;
inline constexpr int smallObject = 23;
inline constexpr int broken = 24;  ///< Broken objects, and cells that have not broken off.

/// What a sticky bomb's look-ahead ray meets.
inline constexpr LayerMask maskPutBomb = LayerMask::Of({terrain, object, smallObject, moving, heavy});
/// What can hold up an object.
inline constexpr LayerMask maskObject = LayerMask::Of({object});
/// What can hold up a small object.
inline constexpr LayerMask maskObjectSmall = LayerMask::Of({object, smallObject});
inline constexpr LayerMask maskTerrain = LayerMask::Of({terrain});
/// What a blast hurts. Small cells are left out: they crumble by themselves and would crowd the query's buffer.
inline constexpr LayerMask maskDamage = LayerMask::Of({noCollision, object, smallObject, moving, dummy});
/// What a blast pushes.
inline constexpr LayerMask maskPhysics = LayerMask::Of({moving, smallCell, dummy, ragdoll});
inline constexpr LayerMask maskDetonator = LayerMask::Of({detonator});

/// Tells the physics world which layers collide. Call it once, when the game boots.
void ApplyCollisionMatrix();

}  // namespace Layers
