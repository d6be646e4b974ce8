/*
 * Hands batches of texts from the posting thread to one worker, with `mutex` guarding both the
 * list and the `delivering` flag.
 */
#include "publisher/houseads/EventThread.h"

#include "publisher/adnetwork/AdPlugin.h"

#include <utility>

namespace Ostrel {

EventThread::EventThread(std::shared_ptr<NativeProxy> callback)
    : callback(std::move(callback)), thread([this](std::stop_token stop) { Run(stop); }) {}

void EventThread::Post(std::vector<std::string> events) {
    const std::scoped_lock lock(mutex);
    std::ranges::move(events, std::back_inserter(waiting));
    changed.notify_all();
}

void EventThread::WaitUntilDelivered() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty() && !delivering; });
}

void EventThread::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request this still returns true while texts wait, so they are delivered before
    // the thread ends.
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
        const std::vector<std::string> events = std::exchange(waiting, {});
        // Set before unlocking: the list is already empty, and `WaitUntilDelivered` would
        // otherwise return during the callbacks.
        delivering = true;
        lock.unlock();
        for (const std::string& event : events) callback->Invoke(AdPlugin::callbackMethod, event);
        lock.lock();
        delivering = false;
        changed.notify_all();
    }
}

}  // namespace Ostrel
