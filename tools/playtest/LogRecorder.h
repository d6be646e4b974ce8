#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <vector>

/// Keeps the warnings and errors that are logged while it lives.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    std::vector<std::string> warnings() const { return Lines(Log::Level::warning); }
    std::vector<std::string> errors() const { return Lines(Log::Level::error); }
    /// Whether a warning or an error contains `text`.
    bool Has(std::string_view text) const;

private:
    std::vector<std::string> Lines(Log::Level level) const;

    mutable std::mutex mutex;
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::Observer outer;
};
