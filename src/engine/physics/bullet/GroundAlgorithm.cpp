#include "engine/physics/bullet/GroundAlgorithm.h"

#include "engine/physics/bullet/Fixture.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletCollisionCommon.h>

namespace Simulation {
namespace {

class GroundAlgorithm final : public btCollisionAlgorithm {
public:
    using btCollisionAlgorithm::btCollisionAlgorithm;

    ~GroundAlgorithm() override {
        if (manifold) m_dispatcher->releaseManifold(manifold);
    }

    void processCollision(const btCollisionObjectWrapper* piece, const btCollisionObjectWrapper* ground,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!piece->getCollisionShape()->isConvex()) std::swap(piece, ground);
        if (!manifold) {
            manifold = m_dispatcher->getNewManifold(piece->getCollisionObject(), ground->getCollisionObject());
        }
        result->setPersistentManifold(manifold);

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

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& all) override {
        if (manifold) all.push_back(manifold);
    }

private:
    btPersistentManifold* manifold = nullptr;
};

struct Factory final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper*,
                                                   const btCollisionObjectWrapper*) override {
        void* pooled = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(GroundAlgorithm));
        return std::construct_at(static_cast<GroundAlgorithm*>(pooled), info);
    }
};

}  // namespace

void UseGroundAlgorithm(btCollisionDispatcher& dispatcher) {
    static Factory factory;
    dispatcher.registerCollisionCreateFunc(CUSTOM_CONVEX_SHAPE_TYPE, STATIC_PLANE_PROXYTYPE, &factory);
    dispatcher.registerCollisionCreateFunc(STATIC_PLANE_PROXYTYPE, CUSTOM_CONVEX_SHAPE_TYPE, &factory);
}

}  // namespace Simulation
