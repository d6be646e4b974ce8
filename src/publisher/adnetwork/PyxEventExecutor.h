#pragma once

#include "engine/scene/Component.h"
#include "publisher/services/ActionQueue.h"

namespace Ostrel::PYX {

/// Runs the ad library's events on the main thread, once a frame.
class PyxEventExecutor : public Component {
public:
    using Action = ActionQueue::Action;

    static inline Ref<PyxEventExecutor> instance;

    static void InitializeIfNeeded();
    /// For any thread. An empty action is ignored.
    static void ExecuteOnMainThread(Action action);
    static void Enqueue(Action action) { eventQueue.Push(std::move(action)); }
    static void SafeInvoke(const Action& action);
    /// Drops what is still queued.
    static void Clear() { eventQueue.TakeAll(); }

    void OnFrame() override;
    void OnDisabled() override { instance = nullptr; }

private:
    static inline ActionQueue eventQueue;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxEventExecutor;
