/*
 * Turns text or a file into JSON and reports parse errors as `std::runtime_error`, to which the
 * file reader adds the path.
 */
#include "engine/core/Json.h"

#include "engine/core/Files.h"

#include <fmt/format.h>

Json ParseJson(std::string_view text) {
    constexpr int maxDepth = 32;
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // Not a `Json::exception`, so it passes the handler below unchanged.
            if (depth > maxDepth) throw std::runtime_error("nested too deep");
            return true;
        });
    } catch (const Json::exception& error) {
        // The library's exceptions do not derive from `std::runtime_error`, so `ReadJsonFile`
        // would miss them.
        throw std::runtime_error(error.what());
    }
}

Json ReadJsonFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    try {
        return ParseJson(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}
