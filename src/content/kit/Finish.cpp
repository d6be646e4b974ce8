/*
 * Gathers a block's look from inherited keys and applies it to a solid. Dress uses only the
 * colour, pattern and edges; substance, looseness and shading are left for whoever places the
 * block.
 */
#include "content/kit/Finish.h"

#include "content/kit/Motif.h"
#include "content/kit/Spec.h"

Finish Finish::Read(const Spec& spec, int index) {
    Finish finish;
    if (const Json* color = spec.Inherited("color")) finish.color = spec.ToColor(*color, index);
    if (const Json* substance = spec.Inherited("substance")) finish.substance = spec.ToEnum<Substance>(*substance);
    if (const Json* pattern = spec.Inherited("pattern")) finish.pattern = spec.ToEnum<Pattern>(*pattern);
    if (const Json* edges = spec.Inherited("edges")) finish.edges = *edges == true;
    if (const Json* loose = spec.Inherited("loose")) finish.loose = *loose == true;
    // This comes before the "shading" key is read, so that an explicit shading overrides the one
    // glass brings.
    if (finish.substance == Substance::glass) finish.shading = Shading::glass;
    if (const Json* shading = spec.Inherited("shading")) finish.shading = spec.ToEnum<Shading>(*shading);
    return finish;
}

Shape Finish::Dress(Solid solid) const {
    constexpr Color gloom = Color::Hex(0x34204A);
    constexpr float gloomShare[] = {0, 0.1f, 0.55f};  // By exposure.
    Shape shape;
    for (Facet& face : solid.faces) {
        face.Paint({color.Mixed(gloom, gloomShare[int(face.exposure)])});
        const bool open = face.exposure == Exposure::open;
        if (open) face.surface.pattern = pattern;
        // A rectangle fills its frame and a triangle at most half of it. Faces below the limit get
        // their rims as decals instead of the surface's edges.
        const bool rectangle = face.area() > 0.93f * face.frame.size.x * face.frame.size.y;
        face.surface.edges = edges && rectangle;
        if (edges && open && !rectangle) Motif::PaintEdges(shape, face);
    }
    shape.solids.push_back(std::move(solid));
    return shape;
}
