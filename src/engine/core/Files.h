#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The whole of a regular file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
