/*
 * Reads a level file into blocks, dummies and heavy bodies, and fails at the first broken rule.
 * The kit builds the parts into an assembly; each block is then centred on its own middle and
 * passed to the model cache, so that equal blocks in different places share one model.
 */
#include "content/level/Blueprint.h"

#include "content/kit/Site.h"
#include "engine/core/Random.h"

#include <fmt/format.h>

namespace {

constexpr int collidersPerDummy = 12;

}  // namespace

Blueprint Blueprint::Read(const Json& json, const std::string& source, const Kit& kit, BlockModels& models) {
    const Spec spec{json, &kit.palette(), source};
    Blueprint blueprint{spec.Length("health_adopt", 1), spec.Length("break_win_adopt", 1)};

    Assembly assembly;
    Random random;
    Site{kit, assembly, random}.BuildAll(spec, "parts");
    // Has to follow the building, which is what reads the parts.
    spec.RejectUnread();
    if (assembly.blocks.empty()) spec.Fail("has nothing to break");
    // Stops before any model is made. A block counts for at least 3 colliders, so the limit
    // further down is the stricter one.
    if (assembly.blocks.size() > size_t{maxColliders}) spec.Fail("too many blocks");

    for (Assembly::Block& block : assembly.blocks) {
        if (block.shape.solids.empty()) spec.Fail("patches, roads and ranges are for scenery only");
        const Vector3 center = block.shape.bounds().center();
        // The scale goes into the shape, so the shift is scaled as well: a middle at 10 with scale
        // 2 moves by -20. The stored frame then needs only place and rotation.
        block.shape.Transform(-center * block.frame.scale, {}, block.frame.scale);
        blueprint.blocks.push_back({models.Share(std::move(block.shape)),
                                    {block.frame.ToWorld(center), block.frame.rotation},
                                    block.substance,
                                    block.role,
                                    block.shading,
                                    block.heavyBody});
    }
    for (const Assembly::Marker& marker : assembly.markers) {
        if (marker.name != "dummy") spec.Fail("unknown marker \"" + marker.name + "\"");
        blueprint.dummies.push_back(marker.frame);
    }
    blueprint.heavyBodies = assembly.heavyBodies;
    if (blueprint.colliderCount() > maxColliders) {
        spec.Fail(fmt::format("breaks into {} colliders, more than {}", blueprint.colliderCount(), maxColliders));
    }
    return blueprint;
}

int Blueprint::colliderCount() const {
    // One dummy and 100 blocks of 4 cells make 12 + 100 * 5 = 512.
    int count = collidersPerDummy * int(dummies.size()) + 2 * heavyBodies;
    for (const Block& block : blocks) count += 1 + block.model->cellCount();
    return count;
}
