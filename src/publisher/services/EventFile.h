#pragma once

#include <filesystem>
#include <string>

namespace Ostrel {

/// Lines of text in the data folder. When the file is full its older half goes.
class EventFile {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr size_t maxBytes = 512 << 10;

    /// With an empty `dataDir` nothing is written.
    explicit EventFile(const std::filesystem::path& dataDir) : path(dataDir.empty() ? dataDir : dataDir / fileName) {}

    void Append(const std::string& line);

private:
    std::filesystem::path path;
    bool failed = false;  ///< A full disk is reported once, not for every event.
};

}  // namespace Ostrel

using Ostrel::EventFile;
