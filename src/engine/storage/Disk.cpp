/*
 * Reads and writes whole files by name, in one folder or, when that is empty, in a map in memory.
 * A write goes to a temporary file that is then renamed over the old one. Names that could not be
 * opened are remembered and not written again, while the bytes of failed writes are kept and tried
 * again from EndFrame. The public methods that touch this state take the mutex, which is not
 * recursive, so Refuse, Store and AsideName expect it to be held and must not call back into them.
 */
#include "engine/storage/Disk.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cerrno>
#include <cstring>
#include <variant>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The size is compared first, so a file of another length is not read. For a missing file,
// file_size gives the largest value of its type, which no string's size equals.
bool Holds(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    return file_size(path, error) == bytes.size() && ReadFile(path) == bytes;
}

/// What a player can do about a file that the system will not open.
std::string Advice(const std::filesystem::path& path, int error) {
    if (error != EACCES && error != EPERM) return "Check the disk, then start the game again.";
    const passwd* user = ::getpwuid(::geteuid());
    // A user id without an entry in the user database is shown as its number, which chown takes as
    // well.
    return fmt::format("It most likely belongs to another user: give it back, then start the game again (chown {} {})",
                       user ? std::string(user->pw_name) : std::to_string(::geteuid()), path.string());
}

/// The whole file, or the `errno` of the read that failed.
std::variant<std::string, int> ReadOpen(int file, size_t size) {
    std::string bytes(size, '\0');
    size_t done = 0;
    // A read may return less than was asked for: 10 bytes can come as 6 and then 4.
    while (done < size) {
        const ssize_t got = ::read(file, bytes.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        // The file has become shorter since its size was taken; the resize below cuts off the
        // unread zeros.
        if (got == 0) break;
        done += size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

Disk::Refused::Refused(const std::string& name, int error)
    : std::runtime_error(name + " cannot be opened: " + std::strerror(error)), error(error) {}

std::optional<std::string> Disk::Read(const std::string& name) {
    const std::lock_guard lock(mutex);
    if (folder.empty()) return inMemory.contains(name) ? std::optional(inMemory[name]) : std::nullopt;

    const std::filesystem::path path = folder / name;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a file that is not there counts as missing. Any other failure is a refusal, so that
    // existing data is not taken for absent and written over.
    if (file < 0 && errno == ENOENT) return std::nullopt;
    if (file < 0) Refuse(name, errno);
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        // A directory can be opened for reading, so it is only noticed here. The cause is saved
        // before close, which may change errno.
        const int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
        ::close(file);
        Refuse(name, error);
    }
    // The limit is 4 << 20 = 4,194,304 bytes, and a file of just that size still passes. A larger
    // one throws a plain error instead of Refused, so Preferences sets it aside as damaged.
    if (size_t(status.st_size) > maxFileBytes) {
        ::close(file);
        throw std::runtime_error("too large");
    }
    std::variant<std::string, int> bytes = ReadOpen(file, size_t(status.st_size));
    ::close(file);
    if (const int* error = std::get_if<int>(&bytes)) Refuse(name, *error);
    return std::get<std::string>(std::move(bytes));
}

void Disk::Refuse(const std::string& name, int error) {
    // The insert succeeds only the first time a name is refused, so it is listed and logged once,
    // while the exception is thrown on each call.
    if (refused.insert(name).second) {
        if (seen.refused.empty()) seen.refusedError = error;
        seen.refused.push_back(name);
        // Bytes still waiting for this name are dropped, or RetryFailed would write them over the
        // refused file.
        failed.erase(name);
        const std::filesystem::path path = folder / name;
        Log::Error("Cannot open {}: {}. It is kept as it is, and nothing is saved over it. {}", path.string(),
                   std::strerror(error), Advice(path, error));
    }
    throw Refused(name, error);
}

bool Disk::Replace(const std::string& name, const std::string& bytes) {
    const std::lock_guard lock(mutex);
    if (!refused.contains(name) && Store(name, bytes)) {
        // This write also settles an older failure of the same file. The error shown to the player
        // goes away only with the last one waiting.
        if (failed.erase(name) && failed.empty()) seen.writeError = 0;
        return true;
    }
    ++seen.failedWrites;
    // A refused file counts as a failed write but is not queued, since no retry may touch it.
    if (refused.contains(name)) return false;
    Log::Warning("Could not save {}: {}", name, std::strerror(seen.writeError = errno));
    // Newer bytes take the place of older ones that wait, so a retry writes the latest state.
    failed.insert_or_assign(name, bytes);
    return false;
}

bool Disk::RetryFailed() {
    const std::lock_guard lock(mutex);
    for (auto waiting = failed.begin(); waiting != failed.end();) {
        // The first failure ends the round; that file and those after it in name order keep
        // waiting.
        if (!Store(waiting->first, waiting->second)) {
            seen.writeError = errno;
            return false;
        }
        Log::Info("Saved {} after all", waiting->first);
        waiting = failed.erase(waiting);
    }
    seen.writeError = 0;
    return true;
}

Disk::Trouble Disk::trouble() const {
    const std::lock_guard lock(mutex);
    return seen;
}

void Disk::EndFrame() {
    {
        const std::lock_guard lock(mutex);
        // Time adds up only while a write waits. At 0.5 s a frame, the fourth frame reaches 2.0
        // and tries again.
        if (failed.empty() || (retryTimer += Time::unscaledDeltaTime()) < retrySeconds) return;
        retryTimer = 0;
    }
    // The lock has been released by now, because RetryFailed takes it itself.
    RetryFailed();
}

bool Disk::Store(const std::string& name, const std::string& bytes) {
    if (folder.empty()) {
        inMemory[name] = bytes;
        return true;
    }

    // The temporary file lies in the same folder because rename replaces a file in one step only
    // within one file system.
    const std::filesystem::path path = folder / name, temporary = folder / (name + ".tmp");
    // Most files of a save-all have not changed, and waiting for the disk on each would stall the frame.
    if (Holds(path, bytes)) return true;

    std::error_code ignored;
    create_directories(folder, ignored);
    // The rename comes last, after the bytes are complete, so a failure before it leaves the old
    // file untouched.
    if (WriteWhole(temporary, bytes) && Permitted() && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    // The callers report errno, which unlink may change.
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return false;
}

void Disk::SetAside(const std::string& name) {
    const std::lock_guard lock(mutex);
    if (refused.contains(name)) return;
    const std::string aside = AsideName(name);
    if (folder.empty()) {
        inMemory[aside] = inMemory[name];
        inMemory.erase(name);
        return;
    }
    std::error_code error;
    rename(folder / name, folder / aside, error);
    if (error) Log::Warning("Could not set {} aside: {}", name, error.message());
}

std::string Disk::AsideName(const std::string& name) const {
    const auto taken = [&](const std::string& aside) {
        std::error_code error;
        // When it cannot be told whether the name exists, it counts as taken, so the search moves
        // on to the next one.
        return folder.empty() ? inMemory.contains(aside) : exists(folder / aside, error) || error;
    };
    std::string aside = name + ".corrupt";
    // With .corrupt and .corrupt.2 taken, the loop moves on to .corrupt.3, finds it free and
    // stops. The eighth name is returned without a test, and the rename then replaces what is
    // there.
    for (int copy = 2; copy <= maxAsideCopies && taken(aside); ++copy) aside = fmt::format("{}.corrupt.{}", name, copy);
    return aside;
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
    // The flush comes before the rename in Store; otherwise a power cut could leave the new name
    // on content that had not reached the disk.
    const bool stored = bytes.empty() && Permitted() && (!sync || ::fsync(file) == 0);
    const int error = errno;
    const bool closed = ::close(file) == 0;
    // A successful close must not hide why an earlier step failed. If close itself fails, its own
    // errno stands.
    if (closed) errno = error;
    return closed && stored;
}
