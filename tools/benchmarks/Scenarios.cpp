/*
 * Shared building blocks of the measurements: a prepared home hub, a timed frame, the wait for the
 * finishing button and a hook at the end of frames. TimeFrames measures WholeFrame on the calling
 * thread's CPU clock, so time spent asleep or on other threads stays out.
 */
#include "benchmarks/Scenarios.h"

#include "engine/render/Renderer.h"
#include "framework/data/SaveComponents.h"
#include "framework/data/SessionData.h"
#include "gameplay/flow/GameLogic.h"
#include "playtest/Unlocks.h"

DriverOptions FullHome() {
    return {.start = DriverOptions::Start::home, .prepare = [] {
                DataProgress::data->stage_total_done = 3;
                DataProgress::data->world_lvls_done = 1;
                DataProgress::data->level_total_done = 10;
                Unlocks::All();
            }};
}

void WholeFrame(Driver& driver) {
    driver.Step();
    Renderer::Instance->BuildDrawLists();
}

Samples TimeFrames(Driver& driver, float seconds) {
    Samples frames;
    // Sized before the loop, so that storing a result does not allocate between frames.
    frames.resize(size_t(std::lround(seconds / Driver::frameSeconds)));
    for (double& frame : frames) frame = ThreadSecondsOf([&] { WholeFrame(driver); });
    return frames;
}

void AwaitFinish(Driver& driver) {
    // Twice the total health.
    GameLogic::Instance->ApplyDamage(SessionData::data->TotalHealth * 2);
    if (!driver.RunUntil([] { return GameLogic::Instance->IsFinishIt(); })) {
        throw std::runtime_error("the finishing button does not show");
    }
    // The samples are dropped; this lets one second of the game's time pass before the caller
    // fires.
    TimeFrames(driver, 1);
}

void WatchFrames(std::function<void()> watch) {
    struct Watcher : System {
        explicit Watcher(std::function<void()> watch) : watch(std::move(watch)) {}
        void EndFrame() override { watch(); }
        std::function<void()> watch;
    };
    Engine::Instance->Add<Watcher>(std::move(watch));
}
