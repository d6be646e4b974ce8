/*
 * Reads a whole file in one go: the size is asked first, and a read that comes up short counts as
 * failure.
 */
#include "engine/core/Files.h"

#include <fstream>

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}
