#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Ostrel {

/// The remote document: full class names, each with an array of records of that class.
class RemoteConfig {
public:
    /// An empty path gives an empty document; so does, with a warning, one that is missing or malformed.
    explicit RemoteConfig(const std::filesystem::path& file);

    /// The first record of that class, always an object; null when there is none.
    const nlohmann::json* FirstRecord(std::string_view className) const;

private:
    std::shared_ptr<const nlohmann::json> document;
};

}  // namespace Ostrel
