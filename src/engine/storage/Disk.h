#pragma once

#include "engine/core/Service.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

/// The files of the data folder. Whenever the process dies, each of them is whole: the old one or the new one.
/// Any thread may use it.
class Disk : public System, public Service<Disk> {
public:
    static constexpr size_t maxFileBytes = 4 << 20;

    /// With an empty `folder` the files live in memory. Without `sync` a power cut may lose the latest writes.
    Disk(std::filesystem::path folder, bool sync) : folder(std::move(folder)), sync(sync) {}

    /// Nothing for a missing file. Throws `std::runtime_error` for one that cannot be read or is too large.
    std::optional<std::string> Read(const std::string& name);
    /// A failure is logged and leaves the old file.
    bool Replace(const std::string& name, const std::string& bytes);
    /// Renames a damaged file to `<name>.corrupt`, so that it can still be rescued by hand.
    void SetAside(const std::string& name);

    /// Asked before each operation of a write; true makes that operation fail as on a full disk.
    std::function<bool()> failOperation;

private:
    bool Permitted() const;
    bool WriteWhole(const std::filesystem::path& path, std::string_view bytes) const;

    std::filesystem::path folder;
    bool sync;
    std::mutex mutex;
    std::map<std::string, std::string> inMemory;
};
