#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The one log, on standard error. Any thread may write to it.
namespace Log {

enum class Level { debug, info, warning, error };
using Observer = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
/// Lines below `level` are not printed. The default is `info`.
void SetLevel(Level level);
/// `observer` hears every line, printed or not. Returns the observer it replaces.
Observer SetObserver(Observer observer);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
