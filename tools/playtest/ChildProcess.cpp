/*
 * Starts a program with its own environment and output file, and collects how it ended. The
 * process id is the only state: it is positive while a child is still to be collected, and Wait or
 * Kill sets it back to 0 once that is done. The destructor relies on this to end a child that
 * nobody waited for.
 */
#include "playtest/ChildProcess.h"

#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Follows the shell's convention: exit code 3 stays 3, while a death by SIGKILL, signal 9, gives
// 137.
int Status(int waited) {
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& output,
                           const Environment& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // Leaves out each variable that is to change, so that the loop below can add the new value
        // without a duplicate, or add nothing to remove it.
        if (!changes.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (value) variables.push_back(name + "=" + *value);
    }
    // The list points into the given strings, so these must stay alive and unchanged until the
    // program is spawned. The null at the end is what the system call stops at.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> arguments = command;
    const std::vector<char*> argv = pointers(arguments), envp = pointers(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must come after the open, since it copies whatever standard output is at that point.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (pid > 0) Kill();
}

std::vector<std::string> ChildProcess::Own(const std::filesystem::path& program) {
    std::vector<std::string> command;
#ifdef TOPPLETOWN_EMULATOR
    // The emulator and its arguments, with bars between.
    std::istringstream emulator(TOPPLETOWN_EMULATOR);
    for (std::string word; std::getline(emulator, word, '|');) command.push_back(word);
#endif
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    command.push_back(program.has_parent_path() ? program.string() : (programs / program).string());
    return command;
}

bool ChildProcess::Emulated() {
#ifdef TOPPLETOWN_EMULATOR
    return true;
#else
    return false;
#endif
}

int ChildProcess::Slowdown() {
    return Emulated() ? 10 : 1;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    for (auto end = std::chrono::steady_clock::now() + patience;; std::this_thread::sleep_for(50ms)) {
        int waited = 0;
        // Looks before it tests the deadline, so even a patience of zero notices a child that has
        // already ended.
        if (waitpid(pid, &waited, WNOHANG) == pid) {
            pid = 0;
            return Status(waited);
        }
        if (std::chrono::steady_clock::now() > end) return std::nullopt;
    }
}

int ChildProcess::Kill() {
    if (pid <= 0) throw std::logic_error("the program has already ended");
    kill(pid, SIGKILL);
    int waited = 0;
    // Collects the child, so no zombie stays behind. If it had ended just before the signal, its
    // real exit status comes back.
    waitpid(std::exchange(pid, 0), &waited, 0);
    return Status(waited);
}
