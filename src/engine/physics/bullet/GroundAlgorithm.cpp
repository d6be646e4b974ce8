#include "engine/physics/bullet/GroundAlgorithm.h"

#include "engine/physics/bullet/ContactAlgorithm.h"
#include "engine/physics/bullet/Fixture.h"

namespace Simulation {
namespace {

class GroundAlgorithm final : public ContactAlgorithm {
public:
    using ContactAlgorithm::ContactAlgorithm;

    void processCollision(const btCollisionObjectWrapper* piece, const btCollisionObjectWrapper* ground,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!piece->getCollisionShape()->isConvex()) std::swap(piece, ground);
        OpenManifold(*piece, *ground, *result);

        const auto& fixture = static_cast<const Fixture&>(*piece->getCollisionShape());
        const btTransform& pose = piece->getWorldTransform();
        const float level = ground->getWorldTransform().getOrigin().y();
        const Vector3 up = FromBullet(pose.getBasis()[1]) * fixture.scale();
        for (Vector3 corner : fixture.hull->core) {
            const float height = pose.getOrigin().y() + glm::dot(up, corner) - fixture.getMargin() - level;
            if (height > Fixture::touchDistance) continue;
            const btVector3 point = pose * ToBullet(corner * fixture.scale());
            result->addContactPoint({0, 1, 0}, {point.x(), level, point.z()}, height);
        }
        result->refreshContactPoints();
    }
};

}  // namespace

void UseGroundAlgorithm(btCollisionDispatcher& dispatcher) {
    static ContactAlgorithm::Factory<GroundAlgorithm> factory;
    dispatcher.registerCollisionCreateFunc(CUSTOM_CONVEX_SHAPE_TYPE, STATIC_PLANE_PROXYTYPE, &factory);
    dispatcher.registerCollisionCreateFunc(STATIC_PLANE_PROXYTYPE, CUSTOM_CONVEX_SHAPE_TYPE, &factory);
}

}  // namespace Simulation
