#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Ostrel {

/// Carries actions from any thread to the one that takes them.
class ActionQueue {
public:
    using Action = std::function<void()>;

    void Push(Action action) {
        const std::scoped_lock lock(mutex);
        actions.push_back(std::move(action));
        isQueueEmpty = false;
    }

    /// Costs one flag read when nothing is queued.
    std::vector<Action> TakeAll() {
        if (isQueueEmpty) return {};
        const std::scoped_lock lock(mutex);
        isQueueEmpty = true;
        return std::exchange(actions, {});
    }

private:
    std::mutex mutex;
    std::vector<Action> actions;
    std::atomic<bool> isQueueEmpty = true;
};

}  // namespace Ostrel

using Ostrel::ActionQueue;
