#pragma once

#include "engine/render/Surface.h"

#include <memory>
#include <optional>

enum class Shading : uint8_t {
    lit,
    glossy,  ///< Lit, with a highlight and a rim light: bombs, gloves, cars.
    unlit,
    glass,  ///< Lit and see-through, with pale glints.
    water,  ///< Opaque, with drifting ripples.
};

/// How a mesh is drawn. Materials cost no draw calls, so every object may have its own. A change to a shared one
/// shows on all its users with the next picture.
struct Material {
    Color tint;  ///< Multiplies the mesh's colours. Alpha below 1 makes it see-through.
    Shading shading = Shading::lit;
    bool fog = true;
    std::optional<Pattern> pattern;  ///< Replaces the pattern of every tinted face.
    /// Glossy meshes take it on towards their outline, by its alpha; clear for none.
    Color silhouette{0, 0, 0, 0};

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<const Material>;

inline std::shared_ptr<Material> MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(material);
}
