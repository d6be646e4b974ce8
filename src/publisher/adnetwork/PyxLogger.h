#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>

namespace Ostrel::PYX {

/// The ad-network client's tagged log. Any thread may use it.
class PyxLogger {
public:
    enum class LogLevel { None, Error, Warning, Debug };

    class ICustomLogger {
    public:
        virtual ~ICustomLogger() = default;
        /// Never called by two threads at once.
        virtual void Log(std::string_view tag, std::string_view message, LogLevel level) = 0;
    };

    /// The highest level that is written.
    static inline std::atomic<LogLevel> CurrentLogLevel = LogLevel::Debug;
    /// Null sends the lines to the engine's log again.
    static void SetCustomLogger(std::shared_ptr<ICustomLogger> logger);

    static void Log(std::string_view message, LogLevel level);
    static void LogError(std::string_view message) { Log(message, LogLevel::Error); }
    static void LogError(const std::exception& error) { LogError(error.what()); }
    static void LogWarning(std::string_view message) { Log(message, LogLevel::Warning); }
    static void LogDebug(std::string_view message) { Log(message, LogLevel::Debug); }

    /// Runs `action`; what it throws is logged as an error after `prefix`.
    static void Guarded(std::string_view prefix, const auto& action) {
        try {
            action();
        } catch (const std::exception& error) {
            LogError(std::string(prefix) + error.what());
        }
    }

private:
    static inline std::recursive_mutex mutex;
    static inline std::shared_ptr<ICustomLogger> CustomLogger;
};

}  // namespace Ostrel::PYX

using Ostrel::PYX::PyxLogger;
