/*
 * Drops a line above the current level, then sends it under one lock to the custom logger, or to
 * the engine's log if there is none.
 */
#include "publisher/adnetwork/PyxLogger.h"

#include "engine/core/Log.h"

namespace Ostrel::PYX {

void PyxLogger::SetCustomLogger(std::shared_ptr<ICustomLogger> logger) {
    const std::scoped_lock lock(mutex);
    CustomLogger = std::move(logger);
}

void PyxLogger::Log(std::string_view message, LogLevel level) {
    constexpr std::string_view tag = "[PyxSdk]";
    if (const LogLevel highest = CurrentLogLevel; highest == LogLevel::None || level > highest) return;

    const std::scoped_lock lock(mutex);
    // The local copy keeps the logger alive through its own Log, even if that call replaces it;
    // the recursive mutex permits this.
    if (const std::shared_ptr<ICustomLogger> logger = CustomLogger) return logger->Log(tag, message, level);
    switch (level) {
    case LogLevel::Error: return ::Log::Error("{} {}", tag, message);
    case LogLevel::Warning: return ::Log::Warning("{} {}", tag, message);
    case LogLevel::Debug: return ::Log::Info("{} {}", tag, message);
    case LogLevel::None: return;
    }
}

}  // namespace Ostrel::PYX
