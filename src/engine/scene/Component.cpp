/*
 * Keeps a component's callbacks in step with its own switch, its node's activity and its removal.
 * Changes set a flag and call Refresh, which compares the wanted state with isRunning and makes
 * only the calls that are due. Timers and routines live in the Scheduler; the counts here spare it
 * calls when there are none.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

void Component::SetEnabled(bool value) {
    if (switchedOn == value) return;
    switchedOn = value;
    Refresh();
}

void Component::Refresh() {
    if (isHeld) return;
    if (!isCreated && !isRemoved && owner->activeInScene()) {
        // A duplicate takes its whole node with it, before OnCreated or OnEnabled can run.
        if (isDuplicate) return owner->Destroy();
        isCreated = true;
        OnCreated();
    }
    if (!owner->activeInScene()) StopRoutines();

    // Worked out after OnCreated, which may have switched off or removed the component; OnEnabled
    // is then skipped.
    const bool shouldRun = isCreated && switchedOn && !isRemoved && owner->activeInScene();
    if (shouldRun == isRunning) return;
    // Set before the callbacks, so that a SetEnabled inside one is compared with the new state.
    isRunning = shouldRun;
    if (shouldRun) {
        Scheduler::Instance->Enter(*this);
        OnEnabled();
    } else {
        ++disabledCount;
        Scheduler::Instance->Leave(*this);
        OnDisabled();
    }
}

void Component::Finish() {
    // Marked first, so that Refresh stops it and OnDisabled comes before OnDestroyed, while
    // StartTimer and StartRoutine refuse new work from either. A second call does nothing.
    if (std::exchange(isRemoved, true)) return;
    Refresh();
    if (isCreated) OnDestroyed();
    CancelTimers();
    StopRoutines();
}

void Component::Remove() {
    if (isRemoved) return;
    Finish();
    Expire();
    Scheduler::Instance->SweepLater(*owner);
}

void Component::StartTimer(std::string_view name, float seconds, std::function<void()> action) {
    if (!isRemoved) Scheduler::Instance->StartTimer(*this, name, seconds, std::move(action));
}

void Component::CancelTimer(std::string_view name) {
    if (timerCount) Scheduler::Instance->CancelTimers(*this, name);
}

void Component::CancelTimers() {
    if (timerCount) Scheduler::Instance->CancelTimers(*this, std::nullopt);
}

bool Component::HasTimer(std::string_view name) const {
    return timerCount && Scheduler::Instance->HasTimer(*this, name);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (isRemoved || !owner->activeInScene()) return {};
    return Scheduler::Instance->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (routineCount) Scheduler::Instance->StopRoutines(*this, id);
}

void Component::StopRoutines() {
    if (routineCount) Scheduler::Instance->StopRoutines(*this, std::nullopt);
}
