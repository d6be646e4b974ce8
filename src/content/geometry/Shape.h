#pragma once

#include "content/geometry/Solid.h"
#include "engine/render/Mesh.h"

/// What one block or prop is made of: coloured solids, and the paintwork that lies just above their faces.
struct Shape {
    std::vector<Solid> solids;
    std::vector<Facet> decals;

    Bounds bounds() const;
    float volume() const;
    /// One solid that fills its bounds.
    bool IsBox() const;
    /// Equal for shapes that look the same.
    uint64_t Fingerprint() const;

    /// What never breaks needs only its open faces.
    enum class Faces { all, open };
    MeshPtr ToMesh(Faces faces = Faces::all) const;

    void Add(Shape other);
    Shape& Transform(Vector3 shift, Quaternion rotation = {}, float scale = 1);
};
