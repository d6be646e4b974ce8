/*
 * Builds the engine's systems in a fixed order, drives them frame by frame and clears the scenes
 * before they go. Frame moves the clock first, then runs physics, component frames, timers,
 * routines and late frames between the systems' BeginFrame and EndFrame. Draw is separate and
 * moves no time.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawListRenderer.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Interface.h"

#include <fmt/format.h>

namespace {

constexpr float longestFrame = 0.25f;  ///< Seconds. After a longer stall the game carries on where it was.
constexpr int maxStepsPerFrame = 4;    ///< A slower machine gets slow motion rather than ever longer frames.

Audio::Output AudioOutput(const EngineOptions& options) {
    if (options.audioLoopback) return Audio::Output::loopback;
    return options.display == EngineOptions::Display::window ? Audio::Output::device : Audio::Output::none;
}

}  // namespace

Engine::Engine(EngineOptions options) : settings(std::move(options)) {
    // The clock is static and outlives an engine, so each new one has to reset it.
    Time::state = {};
    Random::global().Seed(settings.seed);
    if (!is_directory(AssetPath("locale"))) {
        throw std::runtime_error(fmt::format("the game's assets are not in {}", AssetPath("").parent_path().string()));
    }

    Add<Platform>(settings);
    // The lock is taken before Disk is given the folder, so a second process fails here first.
    if (settings.lockDataDir) lock = std::make_unique<FolderLock>(settings.dataDir);
    Add<Input>();
    Add<NativeBridge>();
    Add<Disk>(settings.dataDir, settings.syncToDisk);
    Add<Preferences>();
    Add<Localization>(AssetPath("locale"));
    Add<DrawListRenderer>();
    Add<Scheduler>();
    Add<Resources>();
    Add<Physics>();
    Add<Scenes>();
    Add<Renderer>();
    Add<Interface>();
    Add<Audio>(AudioOutput(settings));
}

Engine::~Engine() {
    // The systems are members and still exist while this body runs, so scene objects can use them
    // as they are destroyed.
    Scenes::Instance->Clear();
    Scheduler::Instance->FreeDestroyed();
}

std::filesystem::path Engine::AssetPath(const std::filesystem::path& relative) {
    // Beside the program in a build folder; once installed, where the build put them, which may be an absolute path.
    static const std::filesystem::path root = [] {
        const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // Joining an absolute path replaces the left side, so an absolute INSTALLED_ASSETS is used
        // as it stands.
        return exists(programs / "assets") ? programs / "assets" : (programs / INSTALLED_ASSETS).lexically_normal();
    }();
    return root / relative;
}

void Engine::Frame(float seconds) {
    Time::State& time = Time::state;
    ++time.frame;
    time.realTime += seconds;
    // A stall of 2 seconds adds 2 to realTime but only 0.25 to unscaledTime; at a scale of 0.5,
    // game time then gains 0.125, or nothing while held.
    time.unscaledDelta = std::min(seconds, longestFrame);
    time.delta = time.held ? 0 : time.unscaledDelta * time.scale;
    time.unscaledTime += time.unscaledDelta;
    time.time += time.delta;

    Scheduler& scheduler = *Scheduler::Instance;
    for (const auto& system : systems) system->BeginFrame();
    StepPhysics();
    scheduler.Run(Component::frame);
    scheduler.RunTimers();
    scheduler.RunRoutines();
    scheduler.Run(Component::lateFrame);
    for (const auto& system : systems) system->EndFrame();
    scheduler.FreeDestroyed();
}

void Engine::StepPhysics() {
    Time::State& time = Time::state;
    // The debt carries unused time over to the next frame. Its cap of 4.5 steps lets at most four
    // run: a debt of 6 steps becomes 4.5, four are run and half a step stays.
    time.physicsDebt = std::min(time.physicsDebt + time.delta, (maxStepsPerFrame + 0.5) * Time::physicsStep);
    time.inPhysicsStep = true;
    for (; time.physicsDebt >= Time::physicsStep; time.physicsDebt -= Time::physicsStep) {
        Scheduler::Instance->Run(Component::physicsStep);
        for (const auto& system : systems) system->PhysicsStep();
    }
    time.inPhysicsStep = false;
    // This runs once a frame, even when the debt was too small for a step.
    for (const auto& system : systems) system->AfterPhysics();
}

void Engine::Draw() {
    for (const auto& system : systems) system->Draw();
}
