#pragma once

#include <functional>

#include "engine/core/Json.h"

/// Runs `work` for 0 to `count` - 1, each in a process of its own and `jobs` at a time, since a process holds only one
/// game. `done` gets the results in that order. Call it while no game runs. Throws if a piece of work fails.
void RunInWorkers(int count, int jobs, const std::function<Json(int)>& work,
                  const std::function<void(int, const Json&)>& done);
