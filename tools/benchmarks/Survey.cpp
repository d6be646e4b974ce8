/*
 * Ranks the levels by the mean CPU time of their frames in the ten seconds after the finishing
 * blast. The blast call itself is not in the timing.
 */
#include "benchmarks/Survey.h"

#include "benchmarks/Scenarios.h"
#include "content/scenery/World.h"
#include "engine/physics/Physics.h"
#include "framework/data/DataProgress.h"
#include "gameplay/flow/GameLogic.h"

void SurveyLevels() {
    // Sorts by descending mean as rows arrive, and keeps both levels when two means are equal.
    std::multimap<double, std::string, std::greater<>> rows;
    for (int world = 0; world < DataProgress::worldCount; ++world) {
        const std::vector<std::string> names = World{world}.levels;
        for (int level = 0; level < std::ssize(names); ++level) {
            Driver driver;
            StartLevel(driver, {world, level});
            AwaitFinish(driver);
            GameLogic::Instance->FinishIt();
            // Counted after the blast and before the timed frames.
            const int bodies = Physics::Instance->counts().bodies;
            const Samples frames = TimeFrames(driver, 10);
            rows.emplace(frames.mean(), fmt::format("{:5} {:5} {:6} {:7.2f} {:6.2f}  {}", world, level, bodies,
                                                    frames.mean() * 1e3, frames.percentile(99) * 1e3, names[level]));
        }
    }
    fmt::print("world level bodies mean_ms p99_ms\n");
    for (const auto& [mean, row] : rows) fmt::print("{}\n", row);
}
