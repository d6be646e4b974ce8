/*
 * Holds the clock's shared state, and asks the engine's substitute wall clock before falling back
 * to the system's.
 */
#include "engine/core/Time.h"

#include "engine/Engine.h"

Time::State Time::state;

std::chrono::system_clock::time_point Time::deviceNow() {
    const Engine* engine = Engine::Instance;
    return engine && engine->options().wallClock ? engine->options().wallClock() : std::chrono::system_clock::now();
}
