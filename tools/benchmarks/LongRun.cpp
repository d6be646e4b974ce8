/*
 * Plays a campaign while a frame watcher draws a picture now and then and samples memory, then
 * prints the figures as one JSON object. The watcher is registered between building the campaign
 * and running it, and it fills this function's arrays by reference.
 */
#include "benchmarks/LongRun.h"

#include "benchmarks/Scenarios.h"
#include "engine/core/Json.h"
#include "framework/data/DataProgress.h"
#include "playtest/Campaign.h"

#include <GLES3/gl3.h>

void MeasureLongRun(int levels) {
    constexpr int every = 20;              // Levels won between two readings; the first is the growth's base.
    constexpr int framesPerPicture = 300;  // A picture every five seconds of the game's time keeps the run to minutes.
    Campaign campaign({.graphics = true}, {.levels = levels});
    Json resident = Json::array(), heap = Json::array();
    const auto read = [&] {
        resident.push_back(std::round(ResidentMegabytes()));
        heap.push_back(std::round(HeapMegabytes()));
    };
    int64_t frames = 0;
    WatchFrames([&] {
        if (++frames % framesPerPicture == 0) {
            Engine::Instance->Draw();
            glFinish();
        }
        // The mark moves with the readings taken: with none it is 20 wins, with one it is 40, so
        // however many frames pass at 20, that mark is read once.
        if (DataProgress::data && DataProgress::data->level_total_done >= every * int(resident.size() + 1)) read();
    });
    const Campaign::Result run = campaign.Run();
    read();
    if (resident.size() < 2) throw std::runtime_error(fmt::format("fewer than {} levels were won", every));
    const double first = resident.front(), last = resident.back();
    const Json figures{{"played", run.played},
                       {"won", run.won},
                       {"restarts", run.notes.stuck.size()},
                       {"rss_mb_every_20_won", resident},
                       {"heap_mb_every_20_won", heap},
                       {"long_run_growth", std::round((last / first - 1) * 1e3) / 1e3},
                       {"peak_rss_mb", std::round(PeakResidentMegabytes())}};
    fmt::print("{}\n", figures.dump());
}
