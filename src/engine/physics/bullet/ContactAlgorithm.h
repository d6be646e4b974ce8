#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletCollisionCommon.h>

#include <memory>

namespace Simulation {

/// The base of our own ways to find the contacts of one pair.
class ContactAlgorithm : public btCollisionAlgorithm {
public:
    using btCollisionAlgorithm::btCollisionAlgorithm;

    ~ContactAlgorithm() override {
        if (manifold) m_dispatcher->releaseManifold(manifold);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& all) override {
        if (manifold) all.push_back(manifold);
    }

    /// Makes a `T` for each pair, in the dispatcher's pool.
    template <class T>
    struct Factory final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper*,
                                                       const btCollisionObjectWrapper*) override {
            return std::construct_at(static_cast<T*>(info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(T))), info);
        }
    };

protected:
    /// Has `result` write to this pair's manifold, which is made the first time.
    void OpenManifold(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b, btManifoldResult& result) {
        if (!manifold) manifold = m_dispatcher->getNewManifold(a.getCollisionObject(), b.getCollisionObject());
        result.setPersistentManifold(manifold);
    }

    btPersistentManifold* manifold = nullptr;
};

}  // namespace Simulation
