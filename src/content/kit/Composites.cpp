/*
 * Builds the parts that contain or alter other parts. Child parts append their blocks to the
 * assembly that the site shares, and the code finds them again by the block count noted
 * beforehand, so blocks may only ever be added at the end while a part is being built. Piece
 * differs: it collects its children in an assembly of its own and places one merged block.
 */
#include "content/kit/Parts.h"

namespace {

// Take this view after building, because a growing block list can move and leave the span
// dangling.
std::span<Assembly::Block> BlocksSince(const Site& site, size_t first) {
    return std::span{site.assembly.blocks}.subspan(first);
}

}  // namespace

void Parts::Group(const Site& site, const Spec& spec) {
    site.BuildAll(spec, "parts");
}

void Parts::Stack(const Site& site, const Spec& spec) {
    Site level = site;
    level.first = site.assembly.blocks.size();
    spec.ForEach("parts", [&](const Spec& part) {
        const size_t first = site.assembly.blocks.size();
        level.Build(part);
        // Heights are measured along the site's own up, so a tilted stack grows along its tilt. A
        // part that reaches 3 above this floor lifts the next by 3; one without blocks lifts it by
        // nothing.
        const Plane floor = Plane::Through(level.frame.origin, level.frame.rotation * Axis::up);
        float height = 0;
        for (const Assembly::Block& block : BlocksSince(site, first)) {
            for (const Solid& solid : block.shape.solids) {
                for (const Facet& face : solid.faces) {
                    for (Vector3 p : face.corners) height = std::max(height, floor.Distance(block.frame.ToWorld(p)));
                }
            }
        }
        level.frame.origin += floor.normal * height;
    });
}

void Parts::Piece(const Site& site, const Spec& spec) {
    Assembly parts;
    site.Apart(parts).BuildAll(spec, "parts");
    Shape whole = parts.Merged();
    if (whole.solids.empty()) spec.Fail("has no parts");
    site.Place(std::move(whole), site.FinishOf(spec));
    if (spec.Flag("explosive")) site.assembly.blocks.back().role = BlockRole::barrel;
}

void Parts::Heavy(const Site& site, const Spec& spec) {
    const int id = site.assembly.heavyBodies++;
    const auto build = [&](const std::string& key, BlockRole role) {
        const size_t first = site.assembly.blocks.size();
        site.BuildAll(spec, key);
        for (Assembly::Block& block : BlocksSince(site, first)) {
            block.role = role;
            block.heavyBody = id;
        }
        return site.assembly.blocks.size() - first;
    };
    // Blocks are counted, not parts, so a single part that yields four blocks will do.
    if (build("supports", BlockRole::support) != 4) spec.Fail("\"supports\" must come to four blocks");
    if (build("load", BlockRole::load) == 0) spec.Fail("\"load\" is missing");
}

void Parts::Decal(const Site& site, const Spec& spec) {
    const Motif& motif = site.kit.FindMotif(spec, spec.Text("motif"));
    const Vector2 size = spec.Pair("size");
    if (size.x <= 0 || size.y <= 0) spec.Fail("\"size\" must be above 0");
    site.Project(motif, site.first, {}, size, spec.Length("reach", 6));
}

void Parts::Marker(const Site& site, const Spec& spec) {
    site.assembly.markers.push_back({spec.Text("name"), site.frame});
}
