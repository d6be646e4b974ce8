#pragma once

#include "engine/render/Mesh.h"

/// What the hands hold besides bombs. Each lies around the origin as `HandShape::handle` grips it.
namespace HandProps {

MeshPtr Detonator();
/// Both fire along z from above their handle.
MeshPtr Cannon();
MeshPtr Launcher();

/// The finish-it button, in two pieces so that it can be pushed in. It stands on the origin.
MeshPtr FinishBase();
MeshPtr FinishDome();

}  // namespace HandProps
