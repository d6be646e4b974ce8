#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

/// Parses text from outside. Throws `std::runtime_error` with the reason when it is malformed or nested too deep.
Json ParseJson(std::string_view text);
/// Throws `std::runtime_error`, naming the file and the reason, when it is missing or malformed.
Json ReadJsonFile(const std::filesystem::path& path);
