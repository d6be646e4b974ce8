/*
 * Installs itself as the log's observer for its lifetime and keeps what is logged at warning level
 * or above, under a mutex.
 */
#include "playtest/LogRecorder.h"

LogRecorder::LogRecorder() {
    outer = Log::SetObserver([this](Log::Level level, std::string_view line) {
        // Called before the lock is taken, so the earlier observer may query this recorder without
        // a deadlock.
        if (outer) outer(level, line);
        const std::lock_guard lock(mutex);
        if (level >= Log::Level::warning) lines.emplace_back(level, line);
    });
}

LogRecorder::~LogRecorder() {
    // Puts the earlier observer back, so nested recorders must end in reverse order of creation.
    Log::SetObserver(outer);
}

std::vector<std::string> LogRecorder::Lines(Log::Level level) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> found;
    for (const auto& line : lines) {
        if (line.first == level) found.push_back(line.second);
    }
    return found;
}

bool LogRecorder::Has(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}
