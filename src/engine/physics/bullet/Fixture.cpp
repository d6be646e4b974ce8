/*
 * Answers geometric questions about a hull at a given pose: nearest point, overlap, ray hits,
 * support corners, bounds and inertia. They share one model, the core's corners times the scale,
 * widened by `m_collisionMargin`, so `SetScale` changes scale and margin together. Distance
 * queries run GJK on the bare cores and account for the margins afterwards. Rays are turned into
 * the fixture's own space and then handled by faces or as a round shape. The ground has no core,
 * so the queries that allow for it deal with it first.
 */
#include "engine/physics/bullet/Fixture.h"

#include "engine/core/Columns.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Simulation {

Fixture::Fixture(Collider& collider, std::shared_ptr<const Hull> shared) : collider(collider), hull(std::move(shared)) {
    // The dispatcher chooses the algorithm by this type, and those algorithms cast any shape that
    // has it to `Fixture`.
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    m_collisionMargin = hull->margin;
}

bool Fixture::SetScale(Vector3 nodeScale) {
    // Mirrored scales count as positive, and the lower bound keeps `RaycastFaces` from dividing by
    // zero.
    Vector3 size = glm::max(glm::abs(nodeScale), 1e-3f);
    // A round hull stays round by taking the largest axis: a scale of (1, 2, 3) becomes (3, 3, 3).
    if (hull->isRound()) size = Vector3{std::max({size.x, size.y, size.z})};
    if (glm::distance(size, scale()) < 1e-4f) return false;
    m_localScaling = ToBullet(size);
    // The smallest axis keeps the margin inside the scaled faces. With a half-size of 1, a margin
    // of 0.3 and a scale of (4, 1, 1), the core reaches 0.7 in y and the margin fills it up to 1;
    // a margin of 1.2 would stick out to 1.9.
    m_collisionMargin = hull->margin * std::min({size.x, size.y, size.z});
    return true;
}

btTransform Fixture::NodePose() const {
    const Node& node = collider.node();
    return ToBullet(node.ToWorld(hull->center), node.rotation());
}

Vector3 Fixture::ClosestPoint(const btTransform& pose, Vector3 point) const {
    // A point below the surface is inside the ground and comes back unchanged.
    if (hull->isGround()) return {point.x, std::min(point.y, pose.getOrigin().y()), point.z};
    const btSphereShape dot{0};
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(this, pose, &dot, ToBullet(point, {}), {1, 0, 0}, result);
    // Cores that meet the point, or lie within the margin of it, mean that the point is inside the
    // shape, so it is its own answer.
    if (!apart || result.distance <= m_collisionMargin) return point;
    const Vector3 onCore = FromBullet(result.witnesses[0]);
    // From the core, one margin towards the point: at 5 from the core with a margin of 1, the
    // result lies 4 from the point.
    return onCore + Normalized(point - onCore) * m_collisionMargin;
}

bool Fixture::Overlaps(const btTransform& pose, const Fixture& other, const btTransform& otherPose) const {
    if (hull->isGround() || other.hull->isGround()) return true;  // Their boxes overlap, which says it all.
    btGjkEpaSolver2::sResults result;
    // GJK returns false when the cores themselves meet. Otherwise the gap between them is compared
    // with both margins, and just touching counts.
    return !btGjkEpaSolver2::Distance(this, pose, &other, otherPose, {1, 0, 0}, result) ||
           result.distance <= m_collisionMargin + other.m_collisionMargin;
}

std::optional<RayHit> Fixture::Raycast(const btTransform& pose, Ray ray, float maxDistance) const {
    std::optional<RayHit> hit;
    if (hull->isGround()) {
        const float height = ray.origin.y - pose.getOrigin().y();
        // A ray that starts on or under the surface misses. For a finite `maxDistance` a level or
        // rising one does too, as the right side is then zero or less. From 10 up with a direction
        // of -0.5 in y, the hit is at 20.
        if (height <= 0 || height > -ray.direction.y * maxDistance) return {};
        hit = {.normal = Axis::up, .distance = height / -ray.direction.y};
    } else {
        // A vector times the basis is turned by the inverse rotation. Lengths do not change, so
        // the distance found also holds in the world.
        const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                        FromBullet(ToBullet(ray.direction) * pose.getBasis())};
        hit = hull->isRound() ? RaycastRound(local, maxDistance) : RaycastFaces(local, maxDistance);
        if (!hit) return {};
        hit->normal = FromBullet(pose.getBasis() * ToBullet(hit->normal));
    }
    hit->collider = &collider;
    hit->point = ray.At(hit->distance);
    return hit;
}

std::optional<RayHit> Fixture::RaycastFaces(Ray local, float maxDistance) const {
    // Origin and direction are both divided, so a distance along the ray means the same in either
    // space, though this direction is no longer of unit length.
    const Ray unscaled{local.origin / scale(), local.direction / scale()};
    const Hull::Face* entered = nullptr;
    float enter = 0, leave = maxDistance;
    for (const Hull::Face& face : hull->faces) {
        const float outside = glm::dot(face.normal, unscaled.origin) - face.offset;
        const float approach = -glm::dot(face.normal, unscaled.direction);
        // In front of a face and not approaching it, the ray can never get behind it.
        if (approach <= 0 && outside > 0) return {};
        if (approach < 0) leave = std::min(leave, outside / approach);
        // The last face to be crossed inwards is the one hit. For a box of half-size 1 and a ray
        // from x = -5 along +x, `enter` is 4 and `leave` is 6.
        if (approach > 0 && outside / approach > enter) {
            enter = outside / approach;
            entered = &face;
        }
    }
    // Without an entered face the ray began inside, which counts as a miss.
    if (!entered || enter > leave) return {};
    // Normals scale inversely to the surface; multiplying would tilt them the wrong way under an
    // uneven scale.
    return RayHit{.normal = glm::normalize(entered->normal / scale()), .distance = enter};
}

/// Steps along the ray to the tangent plane at the nearest point, which can never overshoot a convex shape.
std::optional<RayHit> Fixture::RaycastRound(Ray local, float maxDistance) const {
    // Relies on `Hull::Capsule` putting the upper end first. For a sphere this is 0, and the clamp
    // below leaves `away` as it is.
    const float reach = hull->core[0].y * scale().y;
    float distance = 0;
    for (int step = 0; step < 32 && distance <= maxDistance; ++step) {
        Vector3 away = local.At(distance);
        away.y -= std::clamp(away.y, -reach, reach);
        const float gap = glm::length(away) - m_collisionMargin;
        // Only a start inside is a miss; a later step that lands on or just within the surface is
        // a hit.
        if (gap <= 0 && step == 0) return {};
        const Vector3 normal = Normalized(away);
        if (gap < 1e-3f) return RayHit{.normal = normal, .distance = distance};
        const float approach = -glm::dot(normal, local.direction);
        if (approach <= 0) return {};
        distance += gap / approach;
    }
    return {};
}

btVector3 Fixture::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
    // Scaling the direction once gives the same dot products as scaling every corner. The core
    // must not be empty.
    const Vector3 along = FromBullet(direction) * scale();
    const Vector3* furthest = hull->core.data();
    float best = -BT_LARGE_FLOAT;
    for (const Vector3& corner : hull->core) {
        const float reach = glm::dot(corner, along);
        furthest = reach > best ? &corner : furthest;
        best = std::max(best, reach);
    }
    return ToBullet(*furthest * scale());
}

void Fixture::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* corners,
                                                                int count) const {
    for (int i = 0; i < count; ++i) corners[i] = localGetSupportingVertexWithoutMargin(directions[i]);
}

void Fixture::getAabb(const btTransform& pose, btVector3& min, btVector3& max) const {
    const btVector3 far{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    if (hull->isGround()) {
        min = -far;
        max = {far.x(), pose.getOrigin().y(), far.z()};
        return;
    }
    const btMatrix3x3 basis = pose.getBasis().scaled(m_localScaling);
    // The basis gives rows where glm takes columns, hence the transpose.
    const Columns turn(glm::transpose(glm::mat3{FromBullet(basis[0]), FromBullet(basis[1]), FromBullet(basis[2])}), {});
    Columns::Lanes low = turn * hull->core[0], high = low;
    for (const Vector3& corner : hull->core) {
        const Columns::Lanes turned = turn * corner;
        low = Columns::Min(low, turned);
        high = Columns::Max(high, turned);
    }
    const btVector3 margin{m_collisionMargin, m_collisionMargin, m_collisionMargin};
    min = pose.getOrigin() + btVector3{low[0], low[1], low[2]} - margin;
    max = pose.getOrigin() + btVector3{high[0], high[1], high[2]} + margin;
}

/// That of the box around it: a little too much, which makes debris turn heavily and settle sooner.
void Fixture::calculateLocalInertia(btScalar mass, btVector3& inertia) const {
    // Half-sizes of (1, 2, 3) and a mass of 3 give (13, 10, 5).
    const Vector3 square = halfSize() * halfSize();
    inertia = btVector3{square.y + square.z, square.x + square.z, square.x + square.y} * (mass / 3);
}

}  // namespace Simulation
