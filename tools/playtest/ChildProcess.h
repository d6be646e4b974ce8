#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// A program started straight from its arguments, with no shell between: paths and texts reach it as they are. It
/// runs until it is waited for, or is killed along with this object.
class ChildProcess {
public:
    /// What to change in this process's environment for the child: a value sets a variable, none removes it.
    using Environment = std::map<std::string, std::optional<std::string>>;

    /// Standard output and error both go to `output`. Throws `std::runtime_error` when the program cannot start.
    explicit ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& output = "/dev/null",
                          const Environment& changes = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Whether this build's programs run through an emulator.
    static bool Emulated();
    /// How many times longer one of this build's programs takes than it would natively.
    static int Slowdown();

    /// The command that runs one of this build's programs, beside the running one unless `program` has a folder.
    /// A cross-built program runs through the build's emulator.
    static std::vector<std::string> Own(const std::filesystem::path& program);

    /// Its exit status (128 + the signal if one ended it), or nothing while it still runs after `patience`.
    std::optional<int> Wait(std::chrono::milliseconds patience);
    /// Kills it and gives how it ended, as `Wait` does.
    int Kill();

private:
    pid_t pid = 0;
};
