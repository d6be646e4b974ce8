#include "benchmarks/LongRun.h"

#include "benchmarks/Scenarios.h"
#include "engine/core/Json.h"
#include "framework/data/DataProgress.h"
#include "playtest/Campaign.h"

#include <GLES3/gl3.h>

void MeasureLongRun(int levels) {
    constexpr int early = 20;
    constexpr int framesPerPicture = 300;  // A picture every five seconds of the game's time keeps the run to minutes.
    Campaign campaign({.graphics = true}, {.levels = levels});
    double atEarly = 0;
    int64_t frames = 0;
    WatchFrames([&] {
        if (++frames % framesPerPicture == 0) {
            Engine::Instance->Draw();
            glFinish();
        }
        if (atEarly == 0 && DataProgress::data && DataProgress::data->level_total_done >= early) {
            atEarly = ResidentMegabytes();
        }
    });
    const Campaign::Result run = campaign.Run();
    const double atEnd = ResidentMegabytes();
    if (atEarly == 0) throw std::runtime_error(fmt::format("fewer than {} levels were won", early));
    const Json figures{{"played", run.played},
                       {"won", run.won},
                       {"restarts", run.notes.stuck.size()},
                       {"rss_mb_at_20", std::round(atEarly)},
                       {"rss_mb_at_end", std::round(atEnd)},
                       {"long_run_growth", std::round((atEnd / atEarly - 1) * 1e3) / 1e3},
                       {"peak_rss_mb", std::round(PeakResidentMegabytes())}};
    fmt::print("{}\n", figures.dump());
}
