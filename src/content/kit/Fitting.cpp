/*
 * Looks a name up among the renderer's decals first and then among the kit's motifs, so a decal
 * hides a motif of the same name.
 */
#include "content/kit/Fitting.h"

Fitting::Fitting(const Kit& kit, const Spec& spec, const std::string& key) {
    if (!spec.Has(key)) return;
    decal = ParseEnum<Decal>(spec.Text(key));
    if (!decal) motif = &kit.FindMotif(spec, spec.Text(key));
}

void Fitting::Put(Shape& shape, Facet& face) const {
    if (decal) face.surface.decal = *decal;
    if (motif) motif->Cover(shape, face, Motif::fittingCoat);
}
