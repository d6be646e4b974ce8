#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string_view>

class Collider;
class Node;
struct Contact;

/// A piece of behaviour on a node. Make one with `Node::Add`; the node owns it.
class Component : public Object {
public:
    /// Not yet usable in a constructor.
    Node& node() const { return *owner; }

    /// The component's own switch.
    bool enabled() const { return switchedOn; }
    void SetEnabled(bool value);
    /// Between `OnEnabled` and `OnDisabled`: switched on, created, and on a node that is active in its scene.
    bool running() const { return isRunning; }
    /// Counts the times it stopped running, so that something can last only for the current stretch.
    unsigned timesDisabled() const { return disabledCount; }
    /// Takes this component alone out of play.
    void Remove();

    /// Calls `action` once after `seconds` of scaled time, in the next frame at the earliest. It also fires while the
    /// component is disabled or inactive. Several timers may share a name, which must be a literal.
    void StartTimer(std::string_view name, float seconds, std::function<void()> action);
    void CancelTimer(std::string_view name);
    void CancelTimers();
    bool HasTimer(std::string_view name) const;

    /// Runs `routine` up to its first wait. It ends early when the node turns inactive or is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines();

    /// Wraps a callback so that it does nothing once this component is gone.
    template <class Callback>
    auto Guard(Callback callback) {
        return [self = Ref<Component>(this), callback = std::move(callback)](auto&&... args) {
            if (self) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Once, when its whole tree is built and its node is active; also when the component is switched off.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first frame or physics step.
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    /// After every `OnFrame`, timer and routine of the frame.
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    /// Contacts and triggers also reach a component that is switched off.
    virtual void OnContact(const Contact&) {}
    virtual void OnTrigger(Collider&) {}
    /// The node's world pose changed. Not called again until somebody has read it. It must not change the tree.
    virtual void OnMoved() {}
    /// The node, or one above it, has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}
    /// The application gained or lost the input focus.
    virtual void OnFocus(bool) {}
    /// The application went to the background (true) or came back.
    virtual void OnPause(bool) {}
    virtual void OnQuit() {}
    virtual void OnDisabled() {}
    /// Only if it was created.
    virtual void OnDestroyed() {}

    /// The calls that a component gets only if its class overrides them.
    enum Hook : uint8_t { frame, lateFrame, physicsStep, started, moved, contact, trigger };
    bool Hears(Hook hook) const { return hooks >> hook & 1; }

private:
    friend class Node;
    friend class Scheduler;

    /// Makes the calls that bring it in line with its switch and its node.
    void Refresh();
    void Finish();

    Node* owner = nullptr;
    uint8_t hooks = 0;
    bool switchedOn = true, isRunning = false, isCreated = false, isStarted = false, isRemoved = false;
    bool isHeld = true;  ///< Its tree is still being built.
    bool isDuplicate = false;
    unsigned disabledCount = 0;
    int stepSlots[3] = {-1, -1, -1};  ///< Its place in the scheduler's list for each step.
    int timerCount = 0, routineCount = 0;
};
