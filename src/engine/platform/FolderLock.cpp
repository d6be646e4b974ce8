/*
 * Takes an exclusive `flock` on the folder itself, so no lock file is left behind.
 */
#include "engine/platform/FolderLock.h"

#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    create_directories(folder, error);
    // Close-on-exec keeps a program started from the game from inheriting the descriptor, and with
    // it the lock.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::runtime_error(
            fmt::format("cannot use {}: {}", folder.string(), error ? error.message() : std::strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("another copy of the game is already using {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor also releases the lock.
    close(descriptor);
}
