#pragma once

#include "engine/scene/Ref.h"

/// What happens when a class that already has its instance is added again.
enum class SecondInstance { destroysItself, replaces };

/// Publishes a component in `T::Instance` from the moment it is added to a node until it is destroyed.
template <class T, SecondInstance second = SecondInstance::destroysItself>
class SingleInstance {
public:
    static inline Ref<T> Instance;

    /// For `Node::Add`. False when another instance stands.
    bool PublishInstance() {
        if (Instance && second == SecondInstance::destroysItself) return false;
        Instance = static_cast<T*>(this);
        return true;
    }
};
