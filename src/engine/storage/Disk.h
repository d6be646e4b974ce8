#pragma once

#include "engine/core/Service.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

/// The files of the data folder. Whenever the process dies, each of them is whole: the old one or the new one.
/// Any thread may use it.
class Disk : public System, public Service<Disk> {
public:
    static constexpr size_t maxFileBytes = 4 << 20;
    static constexpr int maxAsideCopies = 8;     ///< Of one file; the newest takes the last place once all are used.
    static constexpr float retrySeconds = 2.0f;  ///< Unscaled time between two tries of the writes that failed.

    /// A file that is there but that the system will not let us read. It is not damaged: it is kept as it is and never
    /// written over in this run.
    struct Refused : std::runtime_error {
        Refused(const std::string& name, int error);
        int error;  ///< The `errno` of the refusal.
    };

    /// What went wrong with the files so far, for the player to see.
    struct Trouble {
        std::vector<std::string> refused;  ///< Files that could not be opened, in the order they were met.
        int refusedError = 0;              ///< Why the first of them could not.
        int writeError = 0;                ///< Why the latest write that still waits for a retry failed; 0 if none.
        int failedWrites = 0;              ///< Every write that did not happen, retries aside.
    };

    /// With an empty `folder` the files live in memory. Without `sync` a power cut may lose the latest writes.
    Disk(std::filesystem::path folder, bool sync) : folder(std::move(folder)), sync(sync) {}

    const std::filesystem::path& path() const { return folder; }

    /// Nothing for a missing file. Throws `Refused` for one that the system will not open or read, and
    /// `std::runtime_error` for one that is too large.
    std::optional<std::string> Read(const std::string& name);
    /// A failure is logged and leaves the old file, and the write is tried again until it succeeds or is replaced by a
    /// newer one. A refused file is never written.
    bool Replace(const std::string& name, const std::string& bytes);
    /// Renames a damaged file to `<name>.corrupt` (then `.corrupt.2`, `.corrupt.3`...), so that it can still be rescued
    /// by hand.
    void SetAside(const std::string& name);
    /// Writes again what failed before. True when nothing waits any more.
    bool RetryFailed();
    Trouble trouble() const;

    void EndFrame() override;

    /// Asked before each operation of a write; true makes that operation fail as on a full disk.
    std::function<bool()> failOperation;

private:
    [[noreturn]] void Refuse(const std::string& name, int error);
    bool Store(const std::string& name, const std::string& bytes);
    std::string AsideName(const std::string& name) const;
    bool Permitted() const;
    bool WriteWhole(const std::filesystem::path& path, std::string_view bytes) const;

    std::filesystem::path folder;
    bool sync;
    mutable std::mutex mutex;
    std::map<std::string, std::string> inMemory;
    std::map<std::string, std::string> failed;  ///< What each file should hold, by name, while its write fails.
    std::set<std::string> refused;
    Trouble seen;
    float retryTimer = 0;
};
