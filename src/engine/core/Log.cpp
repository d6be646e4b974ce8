/*
 * Sends each line to one spdlog logger and then to an optional observer, both held in a state that
 * is built on first use.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace {

// Indexed by `Level`, so the order must match that enumeration.
constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                spdlog::level::err};

struct State {
    State() { logger.set_pattern("%T.%e %^%l%$ %v"); }

    std::mutex mutex;
    spdlog::logger logger{"toppletown", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Log::Observer observer;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    // The sink does no locking of its own. The observer runs under this lock too, so it must not
    // log or call `SetObserver`.
    const std::lock_guard lock(state().mutex);
    state().logger.log(levels[int(level)], message);
    if (state().observer) state().observer(level, message);
}

void Log::SetLevel(Level level) {
    state().logger.set_level(levels[int(level)]);
}

Log::Observer Log::SetObserver(Observer observer) {
    const std::lock_guard lock(state().mutex);
    return std::exchange(state().observer, std::move(observer));
}
