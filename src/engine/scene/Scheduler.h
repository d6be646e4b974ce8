#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

/// Calls the components that take part in a step, runs their timers and routines, and frees what was destroyed.
/// For the engine's own use: game code goes through `Component`.
class Scheduler : public System, public Service<Scheduler> {
public:
    Scheduler();
    ~Scheduler() override;

    /// `step` is `frame`, `lateFrame` or `physicsStep`.
    void Run(Component::Hook step);
    void RunTimers();
    void RunRoutines();
    void FreeDestroyed();

private:
    friend class BuildScope;
    friend class Component;
    friend class Node;

    struct Timer {
        Component* owner;  ///< Null once fired or cancelled.
        std::string_view name;
        double due;
        int64_t startFrame;
        std::function<void()> action;
    };
    struct RunningRoutine {
        Component* owner;  ///< Null once ended or stopped.
        RoutineId id;
        int64_t lastFrame;
        Routine routine;
    };

    void Enter(Component& component);
    void Leave(Component& component);
    void StartPending();
    void Bury(std::unique_ptr<Node> node);
    void SweepLater(Node& node);

    void StartTimer(Component& owner, std::string_view name, float seconds, std::function<void()> action);
    void CancelTimers(Component& owner, std::optional<std::string_view> name);
    bool HasTimer(const Component& owner, std::string_view name) const;
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutines(Component& owner, std::optional<RoutineId> id);
    void Resume(size_t index);

    std::vector<Component*> steps[3];  ///< In the order they were enabled, with gaps where one has left.
    std::vector<Ref<Component>> unstarted;
    std::vector<Timer> timers;
    std::vector<RunningRoutine> routines;
    unsigned lastRoutineId = 0;
    std::vector<std::unique_ptr<Node>> graveyard;
    std::vector<Ref<Node>> toSweep;  ///< Nodes that hold a removed component.

    int buildDepth = 0;
    std::vector<Component*> held, visitStack;
};
