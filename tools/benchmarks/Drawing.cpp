// What needs a GL context. These come first in a run, so that the start is cold and the memory is theirs alone.

#include "benchmarks/Scenarios.h"
#include "engine/draw/DrawListRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InterfaceSurvey.h"
#include "gameplay/flow/GameLogic.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/LevelBot.h"

#include <GLES3/gl3.h>

namespace {

void DrawPicture() {
    Engine::Instance->Draw();
    glFinish();
}

DriverOptions WithGraphics(DriverOptions options = {}) {
    options.graphics = true;
    return options;
}

/// Has the context, the shaders and the first picture of the level; not the pictures of the bar, which fill the wait.
void Boot(benchmark::State& state) {
    for (auto _ : state) {
        const double start = ProcessSeconds();
        Driver driver(WithGraphics({.start = DriverOptions::Start::loadingScreen}));
        driver.Step();
        DrawPicture();
        if (!driver.RunUntil([] { return LevelManager::Instance && LevelManager::Instance->LevelReady(); })) {
            throw std::runtime_error("the first level does not load");
        }
        DrawPicture();
        state.counters["boot_s"] = ProcessSeconds() - start;
    }
}
SCENARIO(Boot);

/// Reports the CPU time of a frame and its picture, summed over all threads (the frame's length on a single core),
/// that of the main thread, and the time on the clock, which software GL shortens by drawing on all cores. Returns
/// the pictures' total time on the clock.
double TimePictures(benchmark::State& state, const std::string& name, Driver& driver, int pictures = 20) {
    constexpr int framesBetween = 5;
    DrawPicture();  // Shaders are compiled when they are first used.
    Samples all, main, clock;
    for (int i = 0; i < pictures; ++i) {
        driver.Step(framesBetween);
        const double start = ProcessSeconds(), started = ClockSeconds();
        main.push_back(ThreadSecondsOf([&] {
            driver.Step();
            DrawPicture();
        }));
        clock.push_back(ClockSeconds() - started);
        all.push_back(ProcessSeconds() - start);
    }
    state.counters[name + "_ms"] = all.mean() * 1e3;
    state.counters[name + "_main_ms"] = main.mean() * 1e3;
    state.counters[name + "_clock_ms"] = clock.mean() * 1e3;
    return clock.mean() * double(pictures);
}

/// The renderer learns what stands still from the first picture on, which a player has behind the loading screen.
void Settle(Driver& driver) {
    DrawPicture();
    driver.Run(2);
}

std::string UseQuality(RenderQuality quality) {
    RenderSettings::Instance->quality = quality;
    return quality == RenderQuality::low ? "gl_low" : "gl_high";
}

template <RenderQuality quality>
void Play(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver(WithGraphics());
        StartLevel(driver, {heaviestLevel.world, heaviestLevel.level, {{BombType::ball, 30}}});
        const std::string name = UseQuality(quality);
        Settle(driver);
        constexpr int aiming = 20, throwing = 30, blasting = 30;
        double seconds = TimePictures(state, name + "_aim", driver, aiming);
        LevelBot(driver).Throw();
        seconds += TimePictures(state, name + "_throw", driver, throwing);
        AwaitFinish(driver);
        GameLogic::Instance->FinishIt();
        seconds += TimePictures(state, name + "_blast", driver, blasting);
        state.counters[name + "_play_fps"] = (aiming + throwing + blasting) / seconds;
        state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    }
}
SCENARIO(Play<RenderQuality::low>);
SCENARIO(Play<RenderQuality::high>);

template <RenderQuality quality>
void Home(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver(WithGraphics(FullHome()));
        const std::string name = UseQuality(quality);
        Settle(driver);
        TimePictures(state, name + "_home", driver);
        driver.Tap("MenuHome/task_center");
        driver.Run(1);
        TimePictures(state, name + "_popup", driver);
        state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    }
}
SCENARIO(Home<RenderQuality::low>);
SCENARIO(Home<RenderQuality::high>);

/// Idle frames, of which some are drawn.
void StayIdle(Driver& driver, int frames) {
    constexpr int drawEvery = 20;
    for (int i = 1; i <= frames; ++i) {
        if (i % drawEvery != 0) {
            WholeFrame(driver);
            continue;
        }
        driver.Step();
        DrawPicture();
    }
}

/// The game's calls to the heap in idle frames at home and in a level, every twentieth of them drawn: the sum, not a
/// mean that could round to nothing. What a picture needs finds its room first, but a letter that a passer-by says
/// for the first time is still rasterised then, and kept.
void DrawnIdleAllocations(benchmark::State& state) {
    constexpr int frames = 300;
    for (auto _ : state) {
        int64_t sum = 0;
        for (const bool home : {true, false}) {
            Driver driver(WithGraphics(home ? FullHome() : DriverOptions{}));
            LocateGraphicsDriver();
            if (!home) StartLevel(driver, heaviestLevel);
            StayIdle(driver, frames);
            const int64_t before = Allocations();
            StayIdle(driver, frames);
            sum += Allocations() - before;
        }
        state.counters["idle_allocations_drawn"] = double(sum);
    }
}
SCENARIO(DrawnIdleAllocations);

/// Draws every frame from now on, without filling any pixel, and keeps the highest count in `most`.
void CountDrawCalls(int& most) {
    DrawPicture();
    glEnable(GL_RASTERIZER_DISCARD);
    WatchFrames([&most] {
        DrawPicture();
        most = std::max(most, Renderer::Instance->drawCalls() + DrawListRenderer::Instance->drawCalls());
    });
}

int MostCallsInLevel() {
    int most = 0;
    Driver driver(WithGraphics());
    StartLevel(driver, {heaviestLevel.world, heaviestLevel.level, {{BombType::ball, 8}, {BombType::rocket, 8}}});
    CountDrawCalls(most);
    LevelBot bot(driver);
    for (int i = 0; i < 4; ++i) {
        bot.Throw();
        driver.Run(0.6f);
    }
    AwaitFinish(driver);
    GameLogic::Instance->FinishIt();
    driver.Run(6);
    return most;
}

/// Of the hub and of whatever each of its buttons and tabs opens.
int MostCallsInMenus() {
    int most = 0;
    Driver driver(WithGraphics(FullHome()));
    CountDrawCalls(most);
    driver.Run(2);
    const auto canTapHub = [&] { return driver.CanTap("MenuHome/Settings"); };
    for (const InterfaceSurvey::ShownButton& shown : InterfaceSurvey::Buttons()) {
        if (!shown.tapPoint || shown.path.ends_with("Begin")) continue;
        driver.Tap(*shown.tapPoint);
        driver.Run(0.75f);
        for (const char* wayBack : {"Close", "Back", "Continue", "MenuNavigation/Home"}) {
            if (canTapHub() || !driver.CanTap(wayBack)) continue;
            driver.Tap(wayBack);
            driver.Run(0.5f);
        }
        if (!canTapHub()) throw std::runtime_error("no way back to the hub from " + shown.path);
    }
    return most;
}

void DrawCalls(benchmark::State& state) {
    for (auto _ : state) {
        const int level = MostCallsInLevel(), menus = MostCallsInMenus();
        state.counters = {{"draw_calls", std::max(level, menus)}, {"draw_calls_level", level}};
    }
}
SCENARIO(DrawCalls);

}  // namespace
