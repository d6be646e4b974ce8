#pragma once

#include "content/kit/Kit.h"

/// A picture for one face, such as a window: one of the renderer's decals or one of the kit's motifs.
class Fitting {
public:
    /// Puts nothing when `spec` lacks `key`.
    Fitting(const Kit& kit, const Spec& spec, const std::string& key);

    /// `face` belongs to `shape`.
    void Put(Shape& shape, Facet& face) const;

private:
    std::optional<Decal> decal;
    const Motif* motif = nullptr;
};
