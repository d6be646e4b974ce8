#pragma once

#include "engine/platform/NativeBridge.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Ostrel {

/// Delivers texts to a callback, in order, from a thread of its own.
class EventThread {
public:
    explicit EventThread(std::shared_ptr<NativeProxy> callback);

    void Post(std::vector<std::string> events);
    void WaitUntilDelivered();

private:
    void Run(std::stop_token stop);

    const std::shared_ptr<NativeProxy> callback;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<std::string> waiting;
    bool delivering = false;
    std::jthread thread;  ///< Last, so that it has ended before the rest goes.
};

}  // namespace Ostrel

using Ostrel::EventThread;
