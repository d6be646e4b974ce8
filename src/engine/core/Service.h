#pragma once

/// A part of the engine that takes a turn in every frame. `Engine` owns them all and calls them in creation order.
class System {
public:
    virtual ~System() = default;

    /// Before any component runs: input arrives and finished loads report here.
    virtual void BeginFrame() {}
    /// After the components' `OnPhysicsStep`.
    virtual void PhysicsStep() {}
    /// After the frame's physics steps and before the components' `OnFrame`.
    virtual void AfterPhysics() {}
    /// After the components' `OnLateFrame`.
    virtual void EndFrame() {}
    /// The only turn in which GL may be called. A frame may be drawn several times or not at all.
    virtual void Draw() {}
};

/// Publishes an object that is not a component in `T::Instance` for as long as it lives.
template <class T>
class Service {
public:
    static inline T* Instance = nullptr;

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    // While this base is being built the object is not yet a `T`, which the sanitizer's type check would take for a bad
    // cast; the pointer is only followed once the object is whole.
    __attribute__((no_sanitize("vptr"))) Service() { Instance = static_cast<T*>(this); }
    ~Service() { Instance = nullptr; }
};
