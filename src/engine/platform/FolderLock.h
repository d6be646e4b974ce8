#pragma once

#include <filesystem>

/// Keeps other processes out of a folder for as long as it lives. The system lets go of it when the process dies.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error` when it cannot, or when somebody else holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};
