#include "playtest/Driver.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"

#include <ctime>

Driver::Driver(DriverOptions given) : options(std::move(given)), clock(options.now) {
    if (options.dataDir.empty()) options.dataDir = ownFolder.emplace().path();
    create_directories(options.dataDir);
    Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
    setenv("TZ", options.timeZone.c_str(), true);
    tzset();

    GameOptions run{.timeServer = "127.0.0.1:9", .remoteConfig = options.remoteConfig, .scene = options.scene};
    run.engine.display = options.graphics ? EngineOptions::Display::offscreen : EngineOptions::Display::none;
    run.engine.size = options.size;
    run.engine.dataDir = options.dataDir;
    run.engine.syncToDisk = false;
    run.engine.seed = options.seed + launches++;
    run.engine.wallClock = [this] { return now(); };
    game.emplace(run);

    if (options.start == DriverOptions::Start::emptyScene) return;
    game->Boot();
    if (options.start == DriverOptions::Start::loadingScreen) return;
    // TODO(#2): the AppPreloader loads it; RunUntil the active scene is "scene1".
    Step();
    Scenes::Instance->Load(Game::mainScene);
    Step();
}

void Driver::Restart(Exit exit, std::chrono::seconds away) {
    if (exit == Exit::quit) Platform::Instance->Quit();
    game.reset();
    AdvanceClock(away);
    Launch();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        AdvanceClock(std::chrono::nanoseconds(1'000'000'000 / 60));
        game->engine.Frame(frameSeconds);
        ++frameCount;
    }
}

bool Driver::RunUntil(const std::function<bool()>& done, float seconds) {
    for (const int64_t end = frameCount + std::lround(seconds / frameSeconds); !done(); Step()) {
        if (frameCount >= end) return false;
    }
    return true;
}

void Driver::StayAway(std::chrono::seconds time) {
    Platform::Instance->SetFocus(false);
    Step();
    AdvanceClock(time);
    Platform::Instance->SetFocus(true);
    Step(5);
}

void Driver::Press(Vector2 point) {
    Input::Instance->FeedTouch(0, TouchPhase::began, finger = point);
    Step();
}

void Driver::MoveTo(Vector2 point) {
    Input::Instance->FeedTouch(0, TouchPhase::moved, finger = point);
    Step();
}

void Driver::Release() {
    Input::Instance->FeedTouch(0, TouchPhase::ended, finger);
    Step();
}

void Driver::Tap(Vector2 point) {
    Press(point);
    Step(2);
    Release();
}

void Driver::Drag(Vector2 from, Vector2 to, float seconds) {
    const int moves = std::max(1, int(seconds / frameSeconds));
    Press(from);
    for (int i = 1; i <= moves; ++i) MoveTo(Lerp(from, to, float(i) / float(moves)));
    Release();
}

void Driver::Type(std::string_view text) {
    Input::Instance->FeedText(text);
    Step();
}

void Driver::Screenshot(const std::filesystem::path& file) {
    game->engine.Draw();
    if (!Platform::Instance->SaveScreenshot(file)) throw std::runtime_error("cannot write " + file.string());
}
