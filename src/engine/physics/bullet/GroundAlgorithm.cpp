/*
 * Finds the contacts between a fixture and level ground by measuring the height of the core's
 * corners. Those near enough are gathered, thinned to four at most if there are more, and added to
 * the pair's manifold, which is then refreshed. The only state kept between calls is that
 * manifold. `UseGroundAlgorithm` registers the algorithm for both orders of the pair.
 */
#include "engine/physics/bullet/GroundAlgorithm.h"

#include "engine/physics/bullet/ContactAlgorithm.h"
#include "engine/physics/bullet/Fixture.h"

#include <array>

namespace Simulation {
namespace {

class GroundAlgorithm final : public ContactAlgorithm {
public:
    using ContactAlgorithm::ContactAlgorithm;

    void processCollision(const btCollisionObjectWrapper* piece, const btCollisionObjectWrapper* ground,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        // Either order may arrive. After this the piece comes first, so the manifold is made with
        // the ground as its second body.
        if (!piece->getCollisionShape()->isConvex()) std::swap(piece, ground);
        OpenManifold(*piece, *ground, *result);

        const auto& fixture = static_cast<const Fixture&>(*piece->getCollisionShape());
        const btTransform& pose = piece->getWorldTransform();
        const float level = ground->getWorldTransform().getOrigin().y();
        // The basis's second row yields a corner's world height from one dot product, without
        // transforming the whole corner.
        const Vector3 up = FromBullet(pose.getBasis()[1]) * fixture.scale();
        // The height above the ground of the margin's underside, for a corner at the centre; each
        // corner adds its own part.
        const float lowest = pose.getOrigin().y() - fixture.getMargin() - level;
        const std::span<const Vector3> core = fixture.hull->core;

        // A manifold keeps four points, so only the four that span the widest footing are offered to it: the deepest,
        // the one furthest from it, and those furthest to either side of the line between them.
        struct Touch {
            float height;
            size_t corner;
            float x, z;  ///< Across the ground, from the centre.
        };
        std::array<Touch, 64> touches;
        size_t count = 0, deepest = 0;
        for (size_t i = 0; i < core.size() && count < touches.size(); ++i) {
            const float height = lowest + glm::dot(up, core[i]);
            if (height > Fixture::touchDistance) continue;
            // An index into `touches`, not into the core, taken before the corner is stored at
            // that place.
            if (count == 0 || height < touches[deepest].height) deepest = count;
            touches[count++] = {height, i};
        }
        if (count > 4) {
            for (Touch& touch : std::span(touches).first(count)) {
                // Turned but not moved, since only differences between these points are used.
                const btVector3 point = pose.getBasis() * ToBullet(core[touch.corner] * fixture.scale());
                touch.x = point.x();
                touch.z = point.z();
            }
            const auto flat = [&](size_t i) { return Vector2{touches[i].x, touches[i].z}; };
            const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
            const Vector2 first = flat(deepest);
            size_t far = deepest, leftmost = deepest, rightmost = deepest;
            float furthest = 0, left = 0, right = 0;
            for (size_t i = 0; i < count; ++i) {
                const float distance = glm::distance(flat(i), first);
                if (distance > furthest) std::tie(furthest, far) = std::pair(distance, i);
            }
            const Vector2 line = flat(far) - first;
            for (size_t i = 0; i < count; ++i) {
                // The sign tells the side of the line and the size grows with the distance from
                // it. With the deepest at (0, 0) and the furthest at (2, 2), (0, 2) gives 4, (2,
                // 0) gives -4 and (1, 1) gives 0, so the middle one is dropped.
                const float side = cross(line, flat(i) - first);
                if (side > left) std::tie(left, leftmost) = std::pair(side, i);
                if (side < right) std::tie(right, rightmost) = std::pair(side, i);
            }
            std::array<Touch, 4> chosen{touches[deepest]};
            size_t kept = 1;
            for (size_t i : {far, leftmost, rightmost}) {
                const auto same = [&](const Touch& touch) { return touch.corner == touches[i].corner; };
                // A side with no corner still points at the deepest, which must not be added
                // twice.
                if (std::none_of(chosen.begin(), chosen.begin() + kept, same)) chosen[kept++] = touches[i];
            }
            std::ranges::copy(std::span(chosen).first(kept), touches.begin());
            count = kept;
        }
        for (const Touch& touch : std::span(touches).first(count)) {
            const btVector3 point = pose * ToBullet(core[touch.corner] * fixture.scale());
            // Point and normal are those of the ground, the second body. A negative height is the
            // depth of the overlap.
            result->addContactPoint({0, 1, 0}, {point.x(), level, point.z()}, touch.height);
        }
        // Drops old points that have come apart, even when no corner touches now.
        result->refreshContactPoints();
    }
};

}  // namespace

void UseGroundAlgorithm(btCollisionDispatcher& dispatcher) {
    // The dispatcher keeps only the pointer, so the factory has to outlive it. It holds no pair's
    // state and can serve several dispatchers.
    static ContactAlgorithm::Factory<GroundAlgorithm> factory;
    dispatcher.registerCollisionCreateFunc(CUSTOM_CONVEX_SHAPE_TYPE, STATIC_PLANE_PROXYTYPE, &factory);
    dispatcher.registerCollisionCreateFunc(STATIC_PLANE_PROXYTYPE, CUSTOM_CONVEX_SHAPE_TYPE, &factory);
}

}  // namespace Simulation
