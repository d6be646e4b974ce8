#pragma once

#include "engine/core/Json.h"

#include <string>

/// A file in the data folder that holds one UTF-8 JSON object, key to value, under gzip.
namespace SaveFile {

enum class Compression { gzip, none };

/// The file's object; an empty one for a missing file. Throws `std::runtime_error` when it cannot be read.
Json Read(const std::string& name, Compression compression = Compression::gzip);
/// Replaces the file. A failure is logged and leaves the old one.
bool Store(const std::string& name, const Json& image, Compression compression = Compression::gzip);

}  // namespace SaveFile
