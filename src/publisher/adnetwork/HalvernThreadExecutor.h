#pragma once

#include "engine/core/Service.h"
#include "publisher/services/ActionQueue.h"

#include <thread>

namespace Ostrel {

/// Gets work onto the main thread, which is the one that creates it.
class HalvernThreadExecutor : public Service<HalvernThreadExecutor> {
public:
    /// At once on the main thread; from any other, at the next `Update`.
    static void Execute(ActionQueue::Action action) {
        if (std::this_thread::get_id() == Instance->mainThread) return action();
        Instance->queue.Push(std::move(action));
    }

    void Update() {
        for (const ActionQueue::Action& action : queue.TakeAll()) action();
    }

private:
    const std::thread::id mainThread = std::this_thread::get_id();
    ActionQueue queue;
};

}  // namespace Ostrel

using Ostrel::HalvernThreadExecutor;
