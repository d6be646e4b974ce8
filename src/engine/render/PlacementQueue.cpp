/*
 * Gathers meshes as jobs and later writes their vertices in batches that can run on several
 * threads. `Add` touches no vertex; it keeps pointers and a range, and `Place` makes the span only
 * when it runs, so the target vector may be reallocated in between.
 */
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
    // Compared with the last set only, so sets A, A, B, A store three. Jobs keep an index, since
    // growth may move the sets.
    if (shades && (shadeSets.empty() || shadeSets.back() != *shades)) shadeSets.push_back(*shades);
    jobs.push_back({&mesh, &into, at, matrix, paint, toEye, shades ? int(shadeSets.size()) - 1 : -1});
}

// Rounds up: 20 jobs make two batches, jobs 0 to 15 and 16 to 19.
size_t PlacementQueue::batches() const {
    return (jobs.size() + meshesAtATime - 1) / meshesAtATime;
}

void PlacementQueue::Place(size_t batch) {
    const size_t end = std::min((batch + 1) * meshesAtATime, jobs.size());
    for (size_t i = batch * meshesAtATime; i < end; ++i) {
        const Job& job = jobs[i];
        const std::span<WorldVertex> out = std::span(*job.into).subspan(job.at.first, job.at.count);
        // No paint means that the vertices in this range were painted before.
        if (!job.paint) {
            MovePlacedMesh(*job.mesh, job.matrix, out);
        } else if (job.shades < 0) {
            PlaceMesh(*job.mesh, job.matrix, *job.paint, out);
        } else {
            const Facing facing{job.toEye, shadeSets[size_t(job.shades)]};
            PlaceMesh(*job.mesh, job.matrix, *job.paint, out, &facing);
        }
    }
}

void PlacementQueue::Clear() {
    jobs.clear();
    shadeSets.clear();
}
