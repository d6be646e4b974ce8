#include "engine/storage/Disk.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool Holds(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    return file_size(path, error) == bytes.size() && ReadFile(path) == bytes;
}

}  // namespace

std::optional<std::string> Disk::Read(const std::string& name) {
    const std::lock_guard lock(mutex);
    if (folder.empty()) return inMemory.contains(name) ? std::optional(inMemory[name]) : std::nullopt;

    const std::filesystem::path path = folder / name;
    if (!exists(path)) return std::nullopt;
    if (file_size(path) > maxFileBytes) throw std::runtime_error("too large");
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot be read");
    return bytes;
}

bool Disk::Replace(const std::string& name, const std::string& bytes) {
    const std::lock_guard lock(mutex);
    if (folder.empty()) {
        inMemory[name] = bytes;
        return true;
    }

    const std::filesystem::path path = folder / name, temporary = folder / (name + ".tmp");
    // Most files of a save-all have not changed, and waiting for the disk on each would stall the frame.
    if (Holds(path, bytes)) return true;

    std::error_code ignored;
    create_directories(folder, ignored);
    if (WriteWhole(temporary, bytes) && Permitted() && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    Log::Warning("Could not save {}: {}", name, std::generic_category().message(errno));
    ::unlink(temporary.c_str());
    return false;
}

void Disk::SetAside(const std::string& name) {
    const std::lock_guard lock(mutex);
    const std::string aside = name + ".corrupt";
    if (folder.empty()) {
        inMemory[aside] = inMemory[name];
        inMemory.erase(name);
        return;
    }
    std::error_code error;
    rename(folder / name, folder / aside, error);
    if (error) Log::Warning("Could not set {} aside: {}", name, error.message());
}

bool Disk::Permitted() const {
    if (!failOperation || !failOperation()) return true;
    errno = ENOSPC;
    return false;
}

bool Disk::WriteWhole(const std::filesystem::path& path, std::string_view bytes) const {
    const int file = Permitted() ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
    if (file < 0) return false;
    while (!bytes.empty() && Permitted()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(size_t(written));
    }
    const bool stored = bytes.empty() && Permitted() && (!sync || ::fsync(file) == 0);
    return ::close(file) == 0 && stored;
}
