/*
 * Collects actions in a queue and runs them from a component's frame callback, on a node that is
 * kept across scenes.
 */
#include "publisher/adnetwork/PyxEventExecutor.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Ostrel::PYX {

namespace {
constexpr const char* ownName = "PyxEventExecutor";
}

void PyxEventExecutor::InitializeIfNeeded() {
    // Without Scenes this does nothing and leaves instance unset, so a later call can still create
    // it.
    if (instance || !Scenes::Instance) return;
    Node& host = Node::Create(ownName);
    Scenes::Instance->KeepAcrossScenes(host);
    instance = &host.Add<PyxEventExecutor>();
}

void PyxEventExecutor::ExecuteOnMainThread(Action action) {
    if (action) Enqueue(std::move(action));
}

void PyxEventExecutor::SafeInvoke(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("[{0}] Exception during event execution: {1}", ownName, error.what());
    }
}

void PyxEventExecutor::OnFrame() {
    // Each action is guarded separately, so one that throws a std::exception is logged and the
    // rest still run.
    for (const Action& action : eventQueue.TakeAll())
        if (action) SafeInvoke(action);
}

}  // namespace Ostrel::PYX
