#include "engine/core/Workers.h"

#include <algorithm>

Workers::Workers(int helpers)
    : wanted(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, std::max(helpers, 0))) {
    // Now rather than at the first loop, which may come in a frame that must not touch the heap.
    threads.reserve(size_t(wanted));
    for (int i = 0; i < wanted; ++i) threads.emplace_back([this] { Help(); });
}

Workers::~Workers() {
    {
        const std::scoped_lock guard(lock);
        stopping = true;
    }
    wake.notify_all();
}

void Workers::Run(size_t rounds, size_t perBatch, Call call, void* context) {
    if (rounds == 0) return;
    const Loop mine{call, context, rounds, std::max<size_t>(perBatch, 1)};
    if (wanted == 0 || rounds <= mine.batch) {
        for (size_t i = 0; i < rounds; ++i) call(context, i);
        return;
    }
    for (;;) {
        // A helper that woke late for the last loop may still be looking for a batch of it.
        std::unique_lock guard(lock);
        if (active.load(std::memory_order_acquire) == 0) {
            loop = mine;
            next.store(0, std::memory_order_relaxed);
            pending.store(rounds, std::memory_order_relaxed);
            ++generation;
            break;
        }
        guard.unlock();
        std::this_thread::yield();
    }
    wake.notify_all();
    TakeBatches(mine);
    // A helper may still be in its last batch, which is short.
    while (pending.load(std::memory_order_acquire) > 0) std::this_thread::yield();
}

void Workers::Help() {
    uint64_t seen = 0;
    for (;;) {
        Loop current;
        {
            std::unique_lock guard(lock);
            wake.wait(guard, [&] { return stopping || generation != seen; });
            if (stopping) return;
            seen = generation;
            current = loop;
            active.fetch_add(1, std::memory_order_acq_rel);
        }
        TakeBatches(current);
        active.fetch_sub(1, std::memory_order_acq_rel);
    }
}

void Workers::TakeBatches(const Loop& current) {
    for (;;) {
        const size_t first = next.fetch_add(current.batch, std::memory_order_acq_rel);
        if (first >= current.count) return;
        const size_t end = std::min(first + current.batch, current.count);
        for (size_t i = first; i < end; ++i) current.call(current.context, i);
        pending.fetch_sub(end - first, std::memory_order_acq_rel);
    }
}
