/*
 * Runs the game frame by frame on a simulated clock and acts on it as a user would, with touches,
 * text, focus changes and restarts. Launch builds the game and brings it to the chosen starting
 * point; Restart tears it down and launches it anew on the same data folder. Waiting and most
 * input end in Step, which moves the clock and then plays a frame. The clock is shared with the
 * game through a callback, and it moves only after a pending network time request has finished.
 */
#include "playtest/Driver.h"

#include "economy/wallet/MenuCurrency.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Disk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceSurvey.h"
#include "engine/ui/Label.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataProgress.h"
#include "framework/time/NTPDate.h"
#include "gameplay/flow/AppPreloader.h"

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
    online = options.networkTime;

    GameOptions run{.timeServer = timeServer.address(), .remoteConfig = options.remoteConfig, .scene = options.scene};
    run.engine.display = options.graphics ? EngineOptions::Display::offscreen : EngineOptions::Display::none;
    run.engine.size = options.size;
    run.engine.audioLoopback = options.sound;
    run.engine.dataDir = options.dataDir;
    run.engine.syncToDisk = false;
    // The first launch uses the given seed and each later one the next number. The count is 1 for
    // the rest of the first launch, which the tests below depend on.
    run.engine.seed = options.seed + launches++;
    run.engine.wallClock = [this] { return now(); };
    game.emplace(run);
    // Only at first, so that a choice made in the settings outlives a restart.
    if (launches == 1) Localization::Instance->SetLanguage(options.language);

    if (options.start == DriverOptions::Start::emptyScene) return;
    game->Boot();
    if (options.start == DriverOptions::Start::loadingScreen) return;
    // Switches off the first shown canvas that has the preloader, since these starting points skip
    // the loading screen.
    for (Canvas* canvas : Interface::Instance->shownCanvases()) {
        if (!canvas->node().Get<AppPreloader>()) continue;
        canvas->SetEnabled(false);
        break;
    }
    if (!RunUntil([] { return DataManager::Instance.get(); })) throw std::runtime_error("the main scene does not load");
    if (options.start == DriverOptions::Start::home) {
        // The home start needs at least one level done; a save with more keeps its number.
        DataProgress::data->level_total_done = std::max(DataProgress::data->level_total_done, 1);
    }
    if (options.prepare && launches == 1) options.prepare();
    Step(2);
    if (options.start == DriverOptions::Start::home) RunToHome();
}

void Driver::RunToHome() {
    if (!RunUntil([] { return MenuCurrency::Instance->IsShow(); }))
        throw std::runtime_error("the home hub does not open");
    Run(0.6f);  // It slides in, and input comes back.
}

void Driver::CloseRewards() {
    // The outcome is ignored on purpose: if the button never comes up, Tap throws and names it.
    RunUntil([this] { return CanTap("MenuRewards/Continue"); });
    Tap("MenuRewards/Continue");
}

void Driver::Restart(Exit exit, std::chrono::seconds away) {
    if (exit == Exit::quit) Platform::Instance->Quit();
    // Has to be read before the game goes, because the disk's own count goes with it.
    earlierFailedSaves = failedSaves();
    game.reset();
    AdvanceClock(away);
    Launch();
}

int Driver::failedSaves() const {
    return earlierFailedSaves + (Disk::Instance ? Disk::Instance->trouble().failedWrites : 0);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock goes first, so the frame already sees the new time.
        AdvanceClock(std::chrono::nanoseconds(1'000'000'000 / 60));
        game->engine.Frame(frameSeconds);
        ++frameCount;
    }
}

void Driver::AdvanceClock(std::chrono::nanoseconds time) {
    AwaitNetworkTime();
    clock = now() + time;
}

void Driver::SetNetworkTime(bool on) {
    AwaitNetworkTime();
    // A request that the silent server has dropped would be awaited in vain.
    if (NTPDate::Instance) NTPDate::Instance->Dispose();
    // Stored in the options as well, so that the choice survives a restart.
    online = options.networkTime = on;
}

void Driver::AwaitNetworkTime() const {
    if (!online || !NTPDate::Instance) return;
    // Measured in real time, since the reply comes on a real thread and the simulated clock stands
    // still meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (NTPDate::Instance->threadRunning()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the time server does not answer");
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

bool Driver::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first step and again after the last, so one that already
    // holds costs no frame and one met at the very end still counts.
    for (const int64_t end = frameCount + std::lround(seconds / frameSeconds); !done(); Step()) {
        if (frameCount >= end) return false;
    }
    return true;
}

void Driver::StayAway(std::chrono::seconds time) {
    Platform::Instance->SetFocus(false);
    // Lets the game notice the loss of focus before the clock jumps. No frame runs during the
    // absence, so it sees the whole time pass at once.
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
    // Lifts at the point that Press or MoveTo stored last.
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
    // The last step has a fraction of 1, so the finger arrives exactly at the target before it
    // lifts.
    for (int i = 1; i <= moves; ++i) MoveTo(Lerp(from, to, float(i) / float(moves)));
    Release();
}

void Driver::Type(std::string_view text) {
    Input::Instance->FeedText(text);
    Step();
}

void Driver::Tap(std::string_view path) {
    constexpr float patience = 1.5f;  ///< Seconds.
    std::optional<Vector2> point;
    // It must stand still, or it would be gone from under the finger when that lifts.
    const auto withinReach = [&] {
        Control* control = InterfaceSurvey::FindControl(path);
        if (control && !InterfaceSurvey::TapPoint(*control)) InterfaceSurvey::ScrollTo(*control);
        // Keeps the point from the check before and takes a new one. The first check has nothing
        // to compare with, so at least one frame passes before a tap; a control that vanishes
        // clears the point, and the comparison starts over.
        const auto before = std::exchange(point, control ? InterfaceSurvey::TapPoint(*control) : std::nullopt);
        return point && before && glm::distance(*point, *before) < 1 && Interface::Instance->inputEnabled();
    };
    if (!RunUntil(withinReach, patience)) {
        const char* reason = !InterfaceSurvey::FindControl(path) ? "is not on show" : "is out of reach";
        throw std::runtime_error(fmt::format("{} {}", path, reason));
    }
    Tap(*point);
}

// Judges this moment alone: it neither waits nor scrolls, unlike a tap by path.
bool Driver::CanTap(std::string_view path) const {
    Control* control = InterfaceSurvey::FindControl(path);
    return control && control->interactable() && InterfaceSurvey::TapPoint(*control);
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(InterfaceSurvey::Labels(),
                               [&](const Label* label) { return label->text().find(text) != std::string::npos; });
}

void Driver::Screenshot(const std::filesystem::path& file) {
    // Draws first, so that the picture shows the current state.
    game->engine.Draw();
    if (!Platform::Instance->SaveScreenshot(file)) throw std::runtime_error("cannot write " + file.string());
}
