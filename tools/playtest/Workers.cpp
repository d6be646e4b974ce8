/*
 * Forks one process per job and passes each result back as a JSON file in a temporary folder. The
 * parent starts workers while there is room, otherwise waits for one to end, and reports results
 * in job order. After a failure it starts no more, but waits for those still running before it
 * throws.
 */
#include "playtest/Workers.h"

#include "playtest/TempFolder.h"

#include <fmt/format.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void BeWorker(const std::function<Json()>& work, const std::filesystem::path& file) {
    int status = 0;
    try {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before _exit skips all destructors. That skipping also keeps the worker from
        // deleting the parent's results folder.
        std::ofstream(file) << work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        status = 1;
    }
    std::fflush(nullptr);
    _exit(status);  // What it inherited is for its parent to clean up.
}

}  // namespace

void RunInWorkers(int count, int jobs, const std::function<Json(int)>& work,
                  const std::function<void(int, const Json&)>& done) {
    const TempFolder results;
    const auto fileOf = [&](int index) { return results.path() / std::to_string(index); };
    std::map<pid_t, int> running;
    std::vector<bool> finished(size_t(count), false);
    std::optional<int> failed;

    for (int started = 0, reported = 0; !running.empty() || (started < count && !failed);) {
        if (started < count && !failed && std::ssize(running) < jobs) {
            // Text still buffered here would be copied into the worker and printed twice.
            std::fflush(nullptr);
            const pid_t worker = fork();
            if (worker == 0) BeWorker([&] { return work(started); }, fileOf(started));
            if (worker < 0) failed = started;
            // `started` advances only in the parent; the worker keeps its own copy at the value it
            // was forked with.
            if (worker > 0) running[worker] = started++;
            continue;
        }
        int status = 0;
        const pid_t worker = wait(&status);
        if (worker < 0 && errno != EINTR) throw std::runtime_error("the workers are lost");
        // An interrupted wait gives -1, which matches no entry, so the loop simply tries again.
        const auto ended = running.extract(worker);
        if (!ended) continue;
        finished[ended.mapped()] = status == 0;
        if (status != 0) failed = ended.mapped();
        // If job 2 ends first, nothing is reported until 0 and 1 have ended too. A failed job
        // holds back all later ones for good.
        for (; reported < count && finished[reported]; ++reported) done(reported, ReadJsonFile(fileOf(reported)));
    }
    if (failed) throw std::runtime_error(fmt::format("the worker for job {} failed", *failed));
}
