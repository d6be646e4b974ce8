#pragma once

#include "engine/render/Mesh.h"

namespace Quillmere::UtilsSystem {

/// Joins the vertices that share an exact position into the first of them. Meshes never change, so the welded mesh
/// is a new one.
class MeshWeld {
public:
    /// Positions must match exactly, whatever `aMaxDelta` is.
    static MeshPtr WeldMesh(const Mesh& aMesh, float aMaxDelta = 0);
    /// Also drops the triangles that the welding has left without an area.
    static MeshPtr WeldVertices(const Mesh& aMesh);
};

}  // namespace Quillmere::UtilsSystem

using Quillmere::UtilsSystem::MeshWeld;
