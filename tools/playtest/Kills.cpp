/*
 * Each job keeps one data folder and goes round the same circle: start a campaign on it in another
 * process, kill that after a random wait, then load the saves here and compare the levels won with
 * the best count so far. Since the folder is kept, a campaign carries on from what the last kill
 * left behind. The jobs' findings come back as JSON and are summed.
 */
#include "playtest/Kills.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataProgress.h"
#include "playtest/ChildProcess.h"
#include "playtest/LogRecorder.h"
#include "playtest/TempFolder.h"
#include "playtest/Workers.h"

#include <csignal>
#include <thread>

namespace fs = std::filesystem;

namespace {

/// The longest wait before a kill. A campaign starts in well under a second and then saves after every level.
constexpr float longestLife = 4;

/// Starts the campaign on `folder`; it plays far longer than it is let live.
std::unique_ptr<ChildProcess> StartCampaign(const fs::path& playtest, const fs::path& folder, uint64_t seed) {
    std::vector<std::string> command = ChildProcess::Own(playtest);
    command.insert(command.end(), {"--seed", std::to_string(seed), "--data-dir", folder.string(), "campaign",
                                   "--levels", "100000", "--days", "1000"});
    return std::make_unique<ChildProcess>(command);
}

// Joins what is found after one kill into a single line, such as "a; b".
void Note(std::string& failure, std::string_view what) {
    failure += fmt::format("{}{}", failure.empty() ? "" : "; ", what);
}

/// The levels saved as won; what needed a repair goes to `failure`.
int LoadSaves(const fs::path& folder, std::string& failure) {
    // Made before the engine, so that it hears the warnings of the loading.
    const LogRecorder log;
    const Engine engine(EngineOptions{.dataDir = folder, .syncToDisk = false});
    DataManager::Build(Node::Create("Data"));
    for (const std::string& line : log.warnings()) Note(failure, line);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".corrupt") Note(failure, "set aside: " + entry.path().filename().string());
    }
    // Read while the engine still lives; it is torn down on return.
    return DataProgress::data->level_total_done;
}

}  // namespace

Kills::Result Kills::Run(int times, int jobs) {
    Result result;
    const auto work = [&](int job) {
        const TempFolder folder;
        Random random(seed + uint64_t(job));
        Json found{{"kills", 0}, {"won", 0}, {"failures", Json::array()}};
        int won = 0;
        // Deals the kills out in turn: 10 kills among 4 jobs give job 0 the kills 0, 4 and 8, and
        // job 3 the kills 3 and 7.
        for (int index = job; index < times; index += jobs) {
            const auto child = StartCampaign(playtest, folder.path(), seed * 1000 + uint64_t(index));
            std::this_thread::sleep_for(std::chrono::duration<float>(random.Range(0.05f, longestLife)));
            const int status = child->Kill();
            // The usual way to report death by a signal: 128 + 9 = 137. Another status means that
            // the campaign had ended before the kill.
            const bool killed = status == 128 + SIGKILL;

            std::string failure;
            const int nowWon = LoadSaves(folder.path(), failure);
            if (!killed) Note(failure, fmt::format("the campaign ended by itself with status {}", status));
            if (nowWon < won) Note(failure, fmt::format("{} levels had been won, now {}", won, nowWon));
            // Keeps the best count, so a loss is not forgotten: after 7, 6 and 6 levels, both
            // sixes are reported.
            won = std::max(won, nowWon);
            found["kills"] = found["kills"].get<int>() + 1;
            if (!failure.empty()) found["failures"].push_back(fmt::format("kill {}: {}", index, failure));
        }
        found["won"] = won;
        return found;
    };
    RunInWorkers(jobs, jobs, work, [&](int, const Json& found) {
        result.kills += found["kills"].get<int>();
        result.won += found["won"].get<int>();
        for (const Json& failure : found["failures"]) result.failures.push_back(failure);
    });
    return result;
}
