#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that help the calling thread through a loop whose rounds touch nothing in common. The caller takes
/// rounds as well, so the loop ends even when the machine is too busy to run the helpers; nothing is allocated once
/// the threads have started.
class Workers {
public:
    /// At most `helpers` threads besides the caller, fewer on a machine with fewer cores.
    explicit Workers(int helpers);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Calls `round(i)` for every `i` below `count`, `batch` rounds at a time, and returns once all have run.
    template <class Round>
    void ForEach(size_t count, size_t batch, Round& round) {
        const Call call = [](void* context, size_t i) { (*static_cast<Round*>(context))(i); };
        Run(count, batch, call, &round);
    }

private:
    using Call = void (*)(void* context, size_t i);
    struct Loop {
        Call call = nullptr;
        void* context = nullptr;
        size_t count = 0, batch = 1;
    };

    void Run(size_t count, size_t batch, Call call, void* context);
    void Help();
    /// Takes batches of `loop` until none is left.
    void TakeBatches(const Loop& loop);

    const int wanted;
    std::mutex lock;
    std::condition_variable wake;
    Loop loop;                          ///< Under `lock`.
    uint64_t generation = 0;            ///< Under `lock`: one more for each loop.
    bool stopping = false;              ///< Under `lock`.
    std::atomic<int> active = 0;        ///< Helpers in a loop; raised under `lock`. A new loop waits for none.
    std::atomic<size_t> next = 0;       ///< The first round not yet taken.
    std::atomic<size_t> pending = 0;    ///< Rounds not yet finished.
    std::vector<std::jthread> threads;  ///< Last, so that they stop before what they use goes.
};
