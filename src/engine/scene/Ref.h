#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

/// Anything a `Ref` can point to: nodes and components. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    /// Turns every `Ref` to this object null, now and from now on.
    void Expire();

private:
    template <class T>
    friend class Ref;

    /// Which life of which slot. Slot 0 is never given out and never matches.
    struct Handle {
        uint32_t slot = 0, generation = 0;
        bool alive() const { return slot != 0 && generations[slot] == generation; }
    };
    [[noreturn]] static void FailNull(const char* where);

    static std::vector<uint32_t> generations, freeSlots;
    Handle handle;
};

/// A weak reference that turns null when its target is destroyed. `T` is a node, a component, or an interface that a
/// component implements; it may be incomplete wherever the reference is only read.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (target) handle = static_cast<const Object*>(target)->handle;
        } else if (const auto* object = dynamic_cast<const Object*>(target)) {
            handle = object->handle;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return handle.alive() ? target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle.alive()) Object::FailNull(__PRETTY_FUNCTION__);
        return target;
    }

private:
    T* target = nullptr;
    Object::Handle handle;
};
