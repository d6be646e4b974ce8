/*
 * Two tests make a save folder fail for real, one through file ownership and one through a full
 * disk, and check what the player sees and what survives. The failing half runs in a forked child,
 * because a dropped user id, a new mount namespace or a lowered limit must not reach the other
 * tests. The child reports by its exit code, and a pipe carries the reason for a skip. Memory is
 * separate after the fork, so the parent learns about saves from the files alone.
 */
#include "engine/core/Files.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Disk.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataProgress.h"
#include "playtest/Driver.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace {

constexpr uid_t otherUser = 65534;  ///< Anyone but root and the owner of the saves.
constexpr int skipped = 77;

/// Runs `body` in a child process, once `enter` has set that process up. `enter` returns why it could not, and the
/// test is then skipped for that reason. Both report through the child's own assertions.
void InChild(const std::function<std::string()>& enter, const std::function<void()>& body) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // Both callbacks work on the child's copy of memory: what `enter` stores is seen by `body`,
    // but the parent's variables keep their old values.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        int code = 0;
        // An exception that got past here would unwind the child into the copied test runner,
        // which would then go on as a second parent.
        try {
            if (const std::string why = enter(); !why.empty()) {
                (void)!::write(pipe[1], why.data(), why.size());
                code = skipped;
            } else {
                body();
                // The copied test result includes failures from before the fork, so those make the
                // child return 1 as well.
                code = testing::Test::HasFailure() ? 1 : 0;
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "The child stopped: {}\n", error.what());
            code = 2;
        }
        // `_exit` runs no exit handlers and flushes no buffers, so the child's messages have to be
        // pushed out first.
        std::fflush(nullptr);
        ::_exit(code);
    }
    ::close(pipe[1]);
    // The parent's write end is closed by now; were it open, the read would wait forever on a
    // child that exits without a reason. End of file gives 0 and an error gives -1, and both leave
    // `why` empty.
    std::string why(512, '\0');
    why.resize(size_t(std::max<ssize_t>(0, ::read(pipe[0], why.data(), why.size()))));
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    // This returns from `InChild` alone, so the calling test still runs the lines that follow its
    // call.
    if (WEXITSTATUS(status) == skipped) GTEST_SKIP() << why;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's failures are above";
}

// Maps each file name to its bytes. An unreadable file keeps its entry with a placeholder, so a
// comparison shows it as changed rather than leaving it out.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename()] = ReadFile(entry.path()).value_or("(unreadable)");
    }
    return files;
}

// A failed assertion leaves this helper but not its caller; the child still ends with code 1,
// because the failure is recorded.
void WinALevel(Driver& driver) {
    Player player(driver, {.claims = false});
    ASSERT_TRUE(player.BeginLevel());
    ASSERT_EQ(LevelBot(driver).PlayLevel().result, LevelBot::Result::won);
    ASSERT_TRUE(player.GoHome());
}

}  // namespace

TEST(SaveTrouble, SavesOfAnotherUserAreNamedAndNeverSavedOver) {
    // As after one run with sudo: the saves are root's and private, in the player's own folder.
    const TempFolder folder;
    {
        Driver driver({.start = DriverOptions::Start::home, .dataDir = folder.path()});
        // Ten differs from the 0 of fresh progress, which is how the child proves it read nothing
        // and the owner proves nothing was lost.
        DataProgress::data->level_total_done = 10;
        ASSERT_TRUE(DataManager::SaveAllData());
    }
    const std::map<std::string, std::string> before = FilesIn(folder.path());
    ASSERT_GT(before.size(), 20u);
    const bool root = ::geteuid() == 0;
    // Run as root, the files stay open to their owner, since the child becomes another user. Run
    // as anyone else, the child is the owner itself, so all permissions have to go.
    for (const auto& [name, bytes] : before) {
        std::filesystem::permissions(folder.path() / name,
                                     root ? std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                                          : std::filesystem::perms::none);
    }
    if (root) {
        // Owning the folder lets the other user rename or delete root's files in it, so the saves
        // could be replaced even though they cannot be opened.
        ASSERT_EQ(::chown(folder.path().c_str(), otherUser, otherUser), 0);
    }

    // Groups are dropped before the user id, because after `setuid` the process no longer has the
    // right to change them.
    InChild(
        [&]() -> std::string {
            // Root reads everything, so the player here is somebody else.
            if (root && (::setgroups(0, nullptr) != 0 || ::setgid(otherUser) != 0 || ::setuid(otherUser) != 0)) {
                return "cannot become a user other than root";
            }
            if (::access((folder.path() / "dataProgress.es3").c_str(), R_OK) == 0) return "the saves stay readable";
            return {};
        },
        [&] {
            Driver driver({.dataDir = folder.path(), .language = "de"});
            ASSERT_TRUE(driver.RunUntil([&] { return driver.Shows(Tr("save_refused_title")); }));
            EXPECT_EQ(Localization::Instance->currentLanguage(), "de");
            EXPECT_TRUE(driver.Shows((folder.path() / "preferences.json").string() + " (+"));
            EXPECT_TRUE(driver.Shows("chown"));
            EXPECT_EQ(DataProgress::data->level_total_done, 0);
            EXPECT_FALSE(DataManager::SaveAllData());
            driver.Run(3);
            const auto advice = [&](const std::string& line) {
                return line.find((folder.path() / "dataProgress.es3").string()) != line.npos &&
                       line.find("Permission denied") != line.npos && line.find("chown") != line.npos;
            };
            // One single log line has to hold the path, the cause and the remedy together.
            EXPECT_TRUE(std::ranges::any_of(driver.log.errors(), advice));
            EXPECT_GT(driver.failedSaves(), 20);
        });

    // Taking the folder back and reopening the files is also needed after a skip, so that the
    // comparison below can read them.
    if (root) {
        ASSERT_EQ(::chown(folder.path().c_str(), 0, 0), 0);
    }
    for (const auto& [name, bytes] : before) {
        std::filesystem::permissions(folder.path() / name,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // Not const, because `after[name]` adds an empty entry for a file that is gone, which then
    // differs from the bytes it had.
    std::map<std::string, std::string> after = FilesIn(folder.path());
    for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
    EXPECT_FALSE(
        std::ranges::any_of(after, [](const auto& file) { return file.first.find(".corrupt") != std::string::npos; }));
    const Driver owner({.dataDir = folder.path()});
    EXPECT_EQ(DataProgress::data->level_total_done, 10);
}

TEST(SaveTrouble, AFullDiskIsShownAndWhatWasPlayedIsSavedOnceThereIsRoom) {
    const TempFolder folder;
    // Set in the child by `enter` and read there by `body`; the parent's copy stays false.
    bool smallDisk = false;
    InChild(
        [&]() -> std::string {
            // A disk of its own that holds a few hundred kilobytes; else, a limit on the size of every file written.
            const uid_t user = ::geteuid();
            const gid_t group = ::getegid();
            // A mount namespace alone needs privileges. An ordinary user can get one together with
            // a new user namespace, where the kernel allows that.
            const bool own = ::unshare(CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
            // "deny" has to be written before the group map, which the kernel otherwise refuses
            // from an unprivileged process. For user 1000 the map reads "0 1000 1": id 0 inside is
            // 1000 outside, for one id.
            if (own && user != 0) {
                // Both ids must be mapped: a file made with an unmapped group fails with EOVERFLOW.
                std::ofstream("/proc/self/setgroups") << "deny";
                std::ofstream("/proc/self/uid_map") << fmt::format("0 {} 1", user);
                std::ofstream("/proc/self/gid_map") << fmt::format("0 {} 1", group);
            }
            // Making all mounts private first keeps the small disk from spreading to the parent's
            // namespace; it goes away with the child.
            smallDisk = own && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                        ::mount("trouble", folder.path().c_str(), "tmpfs", 0, "size=512k") == 0;
            if (smallDisk) return {};
            // Writing past the limit raises this signal, which would kill the child. Ignored, it
            // lets the write fail with an error the game can handle.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit size{};
            // With a hard limit of 0 the soft limit could not be raised again, so there would be
            // no way to make room later.
            if (::getrlimit(RLIMIT_FSIZE, &size) != 0 || size.rlim_max == 0) return "cannot bound the disk";
            fmt::print("No disk can be mounted here: a limit on file sizes fills it instead.\n");
            return {};
        },
        [&] {
            Driver driver({.start = DriverOptions::Start::home, .dataDir = folder.path(), .language = "ja"});
            const int wonBefore = DataProgress::data->level_total_done;
            const auto fill = [&](bool full) {
                if (smallDisk && full) {
                    std::ofstream filler(folder.path() / "filler", std::ios::binary);
                    const std::string block(4096, 'x');
                    // Writes until the disk refuses a block, at most 128 times, as 512k holds 128
                    // blocks of 4096 bytes.
                    while (filler.write(block.data(), block.size())) {
                    }
                } else if (smallDisk) {
                    std::filesystem::remove(folder.path() / "filler");
                } else {
                    rlimit size{};
                    ::getrlimit(RLIMIT_FSIZE, &size);
                    // Only the soft limit moves, since an unprivileged process cannot raise a hard
                    // limit once it has lowered it.
                    size.rlim_cur = full ? 0 : size.rlim_max;
                    ::setrlimit(RLIMIT_FSIZE, &size);
                }
            };
            fill(true);
            WinALevel(driver);
            EXPECT_GT(DataProgress::data->level_total_done, wonBefore);
            EXPECT_GT(driver.failedSaves(), 0);
            EXPECT_TRUE(driver.Shows(Tr("save_failed_title")));
            EXPECT_TRUE(driver.Shows(Tr("save_failed_full")));
            EXPECT_TRUE(driver.CanTap("MenuHome/Begin")) << "the game goes on under the notice";

            fill(false);
            // One second more than the retry interval, so that a new attempt falls within the
            // wait.
            driver.Run(Disk::retrySeconds + 1);
            EXPECT_FALSE(driver.Shows(Tr("save_failed_title")));
            const int won = DataProgress::data->level_total_done;
            // The game is killed rather than closed, so the progress read afterwards has to come
            // from what the retry had already written.
            driver.Restart(Driver::Exit::killed);
            EXPECT_EQ(DataProgress::data->level_total_done, won);
        });
}
