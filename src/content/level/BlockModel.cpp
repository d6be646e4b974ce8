/*
 * Turns shapes into models that equal blocks share. A model makes its mesh and name at once but
 * cuts its fragments only on the first request. The name comes from the shape's fingerprint and is
 * the key of the cache, which holds weak references: the callers keep the models alive.
 */
#include "content/level/BlockModel.h"

#include "content/geometry/Fracture.h"
#include "gameplay/destruction/ObjectBreakCells.h"

#include <fmt/format.h>

namespace {

constexpr float cellVolume = 380;  ///< What a cell aims for, in cubic units.

std::string NameOf(const Shape& shape) {
    return fmt::format("block{:016x}", shape.Fingerprint());
}

}  // namespace

// `whole` must stay the first member, since the mesh and the name are made from it after `shape`
// has been moved away.
BlockModel::BlockModel(Shape shape) : whole(std::move(shape)), wholeMesh(whole.ToMesh()), modelName(NameOf(whole)) {
    // Open work, such as a lattice, counts for more than its bars.
    const Vector3 size = whole.bounds().size();
    // A lattice of volume 200 in bounds of 10 by 20 by 10 counts as 600, so its girth is about
    // 8.4.
    cubeSide = std::cbrt(std::max(whole.volume(), 0.3f * size.x * size.y * size.z));
}

int BlockModel::cellCount() const {
    // A bulk of 1900 gives 5 cells; small blocks still break in 2, and from 2090 on it stays at 6.
    return std::clamp(int(std::lround(std::pow(cubeSide, 3) / cellVolume)), 2, 6);
}

std::shared_ptr<const NodeTemplate> BlockModel::Fragments() const {
    if (fragments) return fragments;
    std::vector<std::pair<Vector3, MeshPtr>> cells;
    for (Shape& cell : Fracture(whole, cellCount())) {
        const Vector3 center = cell.bounds().center();
        // Each mesh is centred on its own cell, and the node carries the offset back to its place
        // in the block.
        cells.emplace_back(center, cell.Transform(-center).ToMesh());
    }
    fragments = std::make_shared<NodeTemplate>("Fragments", [cells = std::move(cells)](Node& root) {
        for (const auto& [center, mesh] : cells) {
            Node& cell = root.AddChild("Cell");
            cell.SetLocalPosition(center);
            cell.Add<ObjectBreakCells>(mesh);
        }
    });
    return fragments;
}

std::shared_ptr<const BlockModel> BlockModels::Share(Shape shape) {
    // Taken before `shape` is moved into the model.
    const std::string name = NameOf(shape);
    if (auto known = Find(name)) return known;
    std::erase_if(models, [](const auto& entry) { return entry.second.expired(); });
    auto model = std::make_shared<const BlockModel>(std::move(shape));
    models[name] = model;
    return model;
}

std::shared_ptr<const BlockModel> BlockModels::Find(const std::string& name) const {
    const auto found = models.find(name);
    return found == models.end() ? nullptr : found->second.lock();
}
