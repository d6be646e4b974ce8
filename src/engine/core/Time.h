#pragma once

#include <chrono>
#include <cstdint>

/// The frame's clock. Everything is in seconds.
class Time {
public:
    static constexpr float physicsStep = 0.02f;

    /// The scaled length of this frame; `physicsStep` during a physics step.
    static float deltaTime() { return state.inPhysicsStep ? physicsStep : state.delta; }
    static float unscaledDeltaTime() { return state.unscaledDelta; }
    static double time() { return state.time; }
    static double unscaledTime() { return state.unscaledTime; }
    /// Since the start, counting the whole of every stall, which the two above cut short.
    static double realTime() { return state.realTime; }
    static int64_t frameCount() { return state.frame; }
    /// How far this frame lies between the last physics step and the next, 0..1.
    static float physicsBlend() { return float(state.physicsDebt / physicsStep); }

    static float timeScale() { return state.scale; }
    /// Takes effect with the next frame.
    static void SetTimeScale(float scale) { state.scale = scale; }

    /// Stops scaled time, as while an ad covers the game, without touching the scale that the game has chosen.
    static void SetHeld(bool held) { state.held = held; }

    /// The device's wall clock: the real one, unless the engine was given another.
    static std::chrono::system_clock::time_point deviceNow();

private:
    friend class Engine;

    struct State {
        float scale = 1, delta = 0, unscaledDelta = 0;
        double time = 0, unscaledTime = 0, realTime = 0;
        double physicsDebt = 0;  ///< Scaled time that physics has not stepped through yet.
        int64_t frame = 0;
        bool inPhysicsStep = false, held = false;
    };
    static State state;
};
