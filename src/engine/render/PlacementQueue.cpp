#include "engine/render/PlacementQueue.h"

namespace {

constexpr int helperThreads = 3;
constexpr size_t expectedJobs = 4096;
constexpr size_t meshesAtATime = 16;  ///< Several hundred vertices: enough to be worth handing to another thread.

}  // namespace

PlacementQueue::PlacementQueue() : helpers(helperThreads) {
    jobs.reserve(expectedJobs);
    shadeSets.reserve(64);
}

void PlacementQueue::Add(const Mesh& mesh, const Matrix4& matrix, std::optional<Material> paint,
                         std::vector<WorldVertex>& into, VertexPool::Range at) {
    jobs.push_back({&mesh, &into, at, matrix, paint});
}

void PlacementQueue::Add(const Mesh& mesh, const Matrix4& matrix, const Material& paint, std::vector<WorldVertex>& into,
                         VertexPool::Range at, Vector3 toEye, const Shades* shades) {
    if (shades && (shadeSets.empty() || shadeSets.back() != *shades)) shadeSets.push_back(*shades);
    jobs.push_back({&mesh, &into, at, matrix, paint, toEye, shades ? int(shadeSets.size()) - 1 : -1});
}

void PlacementQueue::Place() {
    auto place = [this](size_t i) {
        const Job& job = jobs[i];
        const std::span<WorldVertex> out = std::span(*job.into).subspan(job.at.first, job.at.count);
        if (!job.paint) return MovePlacedMesh(*job.mesh, job.matrix, out);
        if (job.shades < 0) return PlaceMesh(*job.mesh, job.matrix, *job.paint, out);
        const Facing facing{job.toEye, shadeSets[size_t(job.shades)]};
        PlaceMesh(*job.mesh, job.matrix, *job.paint, out, &facing);
    };
    helpers.ForEach(jobs.size(), meshesAtATime, place);
    jobs.clear();
    shadeSets.clear();
}
