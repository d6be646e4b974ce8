/*
 * Walks lists of components, timers and routines by index, and lets the callbacks it makes change
 * those lists while a walk is under way. What goes is first only marked, by a null pointer or a
 * null owner, and the pass erases the marked entries once its loop is over. Run starts newly
 * entered components before it calls a step. Destroyed nodes and removed components stay allocated
 * until FreeDestroyed.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace {

constexpr Component::Hook stepHooks[] = {Component::frame, Component::lateFrame, Component::physicsStep};

/// Ends a timer or routine. Its entry is dropped after the next pass, since one may be under way.
template <class Entry>
void End(Entry& entry, int& ownersCount) {
    // RunTimers and Resume reach the count through the owner itself, so the reference must be
    // bound before this line clears the pointer.
    entry.owner = nullptr;
    --ownersCount;
}

}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::Enter(Component& component) {
    if (!component.isStarted && component.Hears(Component::started)) unstarted.push_back(&component);
    for (Component::Hook step : stepHooks) {
        if (!component.Hears(step)) continue;
        component.stepSlots[step] = int(steps[step].size());
        steps[step].push_back(&component);
    }
}

void Scheduler::Leave(Component& component) {
    for (Component::Hook step : stepHooks) {
        // Erasing here would shift the entries that a running pass indexes and make the slots of
        // other components wrong.
        if (component.Hears(step)) steps[step][component.stepSlots[step]] = nullptr;
    }
}

void Scheduler::StartPending() {
    // The size is read anew each time, so a component that enters during OnStarted is started in
    // this same call.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // The flag is set before the call, so a component that was queued twice starts once. One
        // that is not running is dropped with its flag still false, and its next Enter queues it
        // again.
        if (component && component->isRunning && !std::exchange(component->isStarted, true)) component->OnStarted();
    }
    unstarted.clear();
}

void Scheduler::Run(Component::Hook step) {
    // Chosen without an array: the bounds sanitizer misreads an index into one of member pointers.
    void (Component::*const call)() = step == Component::frame       ? &Component::OnFrame
                                      : step == Component::lateFrame ? &Component::OnLateFrame
                                                                     : &Component::OnPhysicsStep;
    StartPending();
    std::vector<Component*>& list = steps[step];
    // One that is enabled meanwhile waits for the next pass.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) (list[i]->*call)();
    }
    if (std::erase(list, nullptr) == 0) return;
    // With [A, null, C] the erase leaves [A, C], and the slot of C goes from 2 to 1. With the old
    // slot, Leave would clear the wrong place.
    for (size_t i = 0; i < list.size(); ++i) list[i]->stepSlots[step] = int(i);
}

void Scheduler::StartTimer(Component& owner, std::string_view name, float seconds, std::function<void()> action) {
    ++owner.timerCount;
    // The name is kept as a view, so its characters must outlive the timer.
    timers.push_back({&owner, name, Time::time() + seconds, Time::frameCount(), std::move(action)});
}

void Scheduler::CancelTimers(Component& owner, std::optional<std::string_view> name) {
    for (Timer& timer : timers) {
        if (timer.owner == &owner && (!name || timer.name == *name)) End(timer, owner.timerCount);
    }
}

bool Scheduler::HasTimer(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(timers, [&](const Timer& timer) { return timer.owner == &owner && timer.name == name; });
}

void Scheduler::RunTimers() {
    for (size_t i = 0; i < timers.size(); ++i) {
        Timer& timer = timers[i];
        // A timer started in this frame waits for a later one even when its delay is 0. Otherwise
        // an action that restarts itself could keep this loop going, since the loop also reaches
        // timers added meanwhile.
        if (!timer.owner || timer.due > Time::time() || timer.startFrame == Time::frameCount()) continue;
        End(timer, timer.owner->timerCount);
        // The action is moved out first, as it may start a timer and so reallocate the list that
        // held it.
        std::exchange(timer.action, nullptr)();
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.owner; });
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine routine) {
    const RoutineId id{++lastRoutineId};
    ++owner.routineCount;
    routines.push_back({&owner, id, 0, std::move(routine)});
    // The routine is resumed at once, so part of it has run, perhaps to its end, when the caller
    // gets the id.
    Resume(routines.size() - 1);
    return id;
}

void Scheduler::StopRoutines(Component& owner, std::optional<RoutineId> id) {
    for (RunningRoutine& running : routines) {
        if (running.owner == &owner && (!id || running.id == *id)) End(running, owner.routineCount);
    }
}

void Scheduler::Resume(size_t index) {
    routines[index].lastFrame = Time::frameCount();
    const auto handle = routines[index].routine.handle;
    handle.resume();
    RunningRoutine& running = routines[index];  // The list may have grown.
    // A routine that stopped itself has a null owner here, and its count has already been lowered.
    if (running.owner && handle.done()) End(running, running.owner->routineCount);
}

void Scheduler::RunRoutines() {
    for (size_t i = 0; i < routines.size(); ++i) {
        if (!routines[i].owner || routines[i].lastFrame == Time::frameCount()) continue;
        Wait& wait = routines[i].routine.handle.promise().wait;
        // At 0.02 s a frame, a wait of 0.05 s leaves 0.03, 0.01 and then -0.01, so it ends on the
        // third pass.
        wait.seconds -= wait.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (wait.seconds <= 0) Resume(i);
    }
    std::erase_if(routines, [](const RunningRoutine& running) { return !running.owner; });
}

void Scheduler::Bury(std::unique_ptr<Node> node) {
    graveyard.push_back(std::move(node));
}

void Scheduler::SweepLater(Node& node) {
    toSweep.push_back(&node);
}

void Scheduler::FreeDestroyed() {
    for (Node* node : toSweep) {
        if (node) std::erase_if(node->components, [](const auto& component) { return component->isRemoved; });
    }
    toSweep.clear();
    graveyard.clear();
}
