/*
 * Keeps named callbacks for one event and calls them in the order they were added, working from a
 * copy of the list so that the mutex is never held during a call.
 */
#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace Ostrel {

/// The handlers of one event. Any thread may add, remove and raise; handlers run outside the lock.
template <class... Args>
class HandlerList {
public:
    struct Handler {
        std::string_view name;  ///< A literal.
        std::function<void(const Args&...)> call;
    };

    void Add(std::string_view name, std::function<void(const Args&...)> call) {
        const std::scoped_lock lock(mutex);
        handlers.push_back({name, std::move(call)});
    }

    // Names are compared by content, and every handler with this name goes.
    void Remove(std::string_view name) {
        const std::scoped_lock lock(mutex);
        std::erase_if(handlers, [&](const Handler& handler) { return handler.name == name; });
    }

    void Clear() {
        const std::scoped_lock lock(mutex);
        handlers.clear();
    }

    std::vector<Handler> Capture() const {
        const std::scoped_lock lock(mutex);
        return handlers;
    }

    // A handler may add or remove handlers, which takes effect from the next raise. One removed
    // meanwhile may therefore still be called once.
    void Raise(const Args&... args) const {
        for (const Handler& handler : Capture()) handler.call(args...);
    }

private:
    mutable std::mutex mutex;
    std::vector<Handler> handlers;
};

}  // namespace Ostrel

using Ostrel::HandlerList;
