#pragma once

#include "engine/scene/Scenes.h"
#include "publisher/facade/OstrelGlimt.h"

namespace Quillmere {

/// A group of settings that the publisher can replace remotely. Its one consumer calls `SyncConfig` when the SDK has
/// started; nothing refreshes it later in the run.
template <class T>
class RemoteRecord {
public:
    static void SyncConfig() {
        config() = OstrelGlimt::GetItemOrDefault<T>();
        syncedIn = Scenes::Instance->activeScene();
    }

    /// The built-in defaults until it has been synced.
    static T GetConfig() { return isSynced() ? config() : T{}; }
    static bool isSynced() { return syncedIn; }

private:
    static T& config() {
        static T synced;
        return synced;
    }

    static inline Ref<Node> syncedIn;  ///< The copy lapses with that scene, so that a second boot starts afresh.
};

}  // namespace Quillmere
