#pragma once

#include "benchmarks/Meters.h"
#include "playtest/Driver.h"
#include "playtest/LevelChoice.h"

#include <benchmark/benchmark.h>

/// The level that the figures are taken on: by default the first of `benchmarks --survey`.
inline LevelChoice heaviestLevel{.world = 4, .level = 0};

/// Registers a benchmark that runs once, and reports through its counters.
#define SCENARIO(function) BENCHMARK(function)->Iterations(1)->Unit(benchmark::kMillisecond)

/// The home hub with every feature unlocked.
DriverOptions FullHome();

/// One frame as the game runs it, up to where GL would take over.
void WholeFrame(Driver& driver);
/// The CPU time of each whole frame over `seconds` of the game's time.
Samples TimeFrames(Driver& driver, float seconds);

/// Wins the running level untouched and waits for the finishing button, so that the blast finds all of it standing.
void AwaitFinish(Driver& driver);

/// Calls `watch` at the end of every frame from now on, also of those that a bot steps. It lasts until a restart.
void WatchFrames(std::function<void()> watch);
