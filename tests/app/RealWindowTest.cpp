#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/storage/Disk.h"
#include "engine/storage/SaveFile.h"
#include "playtest/TempFolder.h"
#include "playtest/TimeServer.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include <X11/Xlib.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

/// A program that runs until it is waited for, or killed along with this object.
class Child {
public:
    explicit Child(std::vector<std::string> arguments, const std::filesystem::path& output = "/dev/null") {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed) throw std::runtime_error("cannot start " + arguments[0]);
    }
    ~Child() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    /// Its exit status, or nothing while it still runs after `patience`.
    std::optional<int> Wait(std::chrono::milliseconds patience) {
        for (auto end = std::chrono::steady_clock::now() + patience;; std::this_thread::sleep_for(50ms)) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > end) return std::nullopt;
        }
    }

private:
    pid_t pid = 0;
};

bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

/// Runs xdotool on the display and gives what it printed.
std::string XDo(const std::string& display, const std::string& arguments) {
    std::string output;
    FILE* pipe = popen(("DISPLAY=" + display + " xdotool " + arguments + " 2>/dev/null").c_str(), "r");
    for (char buffer[256]; pipe && fgets(buffer, sizeof buffer, pipe);) output += buffer;
    if (pipe) pclose(pipe);
    return output;
}

/// A virtual screen with the game's window on it, driven with the mouse as a player would.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        for (int number = 90 + getpid() % 400;; ++number) {
            // Each running X server holds a lock file.
            if (std::filesystem::exists(fmt::format("/tmp/.X{}-lock", number))) continue;
            display = ":" + std::to_string(number);
            break;
        }
        screen.emplace(std::vector<std::string>{"Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        for (int tries = 0; tries < 100 && !(x = XOpenDisplay(display.c_str())); ++tries)
            std::this_thread::sleep_for(50ms);
        ASSERT_TRUE(x) << "Xvfb did not start on " << display;
    }
    void TearDown() override {
        game.reset();
        if (x) XCloseDisplay(x);
    }

    /// Starts the game and waits for its window.
    void Start() {
        setenv("DISPLAY", display.c_str(), true);
        game.emplace(std::vector<std::string>{(Engine::AssetPath("..") / "toppletown").string(), "--data-dir",
                                              folder.path() / "data", "--time-server",
                                              fmt::format("127.0.0.1:{}", time.address().port)},
                     folder.path() / "output");
        unsetenv("DISPLAY");
        for (int tries = 0; tries < 200 && window.empty(); ++tries) {
            std::this_thread::sleep_for(100ms);
            window = XDo(display, "search --name Toppletown");
            window = window.substr(0, window.find('\n'));
        }
        ASSERT_FALSE(window.empty()) << "no window";
        std::this_thread::sleep_for(3s);  // The loading screen.
    }

    void Click(int x, int y) {
        XDo(display, fmt::format("mousemove --window {} {} {} click 1", window, x, y));
        std::this_thread::sleep_for(700ms);
    }
    /// The mouse held down and moved for about a second.
    void Drag(int fromX, int toX, int y) {
        XDo(display, fmt::format("mousemove --window {} {} {} mousedown 1", window, fromX, y));
        for (int step = 1; step <= 30; ++step) {
            XDo(display, fmt::format("mousemove --window {} {} {}", window, fromX + (toX - fromX) * step / 30, y));
            std::this_thread::sleep_for(40ms);
        }
        XDo(display, "mouseup 1");
        std::this_thread::sleep_for(1s);
    }

    /// Asks the window to close, as a window manager's close button does.
    void Close() {
        const Window target = std::stoul(window);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = target;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, target, False, NoEventMask, &event);
        XFlush(x);
        window.clear();
    }

    int LevelsDone() const {
        const Disk disk(folder.path() / "data", false);
        return SaveFile::Read("dataProgress.es3").value("level_total_done", 0);
    }

    TempFolder folder;
    TimeServer time{[] { return std::optional(DateTime::FromClock(std::chrono::system_clock::now())); }};
    std::string display, window;
    Display* x = nullptr;
    std::optional<Child> screen, game;
};

TEST_F(RealWindow, TheFirstLevelIsPlayedWithTheMouseAndTheGameClosesAndStartsAgain) {
    Start();
    // Each round drags first, since a slow machine may still show the hint to look around. Then sticky bombs low on
    // the building, and the detonator in the left hand.
    for (const auto end = std::chrono::steady_clock::now() + 240s;
         LevelsDone() == 0 && std::chrono::steady_clock::now() < end;) {
        Drag(150, 390, 520);
        for (int y : {560, 610, 650}) Click(260, y);
        Click(118, 712);
        std::this_thread::sleep_for(1500ms);
    }
    EXPECT_EQ(LevelsDone(), 1) << ReadFile(folder.path() / "output").value_or("");

    XDo(display, fmt::format("windowsize {} 720 900", window));
    std::this_thread::sleep_for(1s);
    EXPECT_NE(XDo(display, fmt::format("getwindowgeometry {}", window)).find("720x900"), std::string::npos);
    EXPECT_FALSE(game->Wait(0ms)) << "the game ended when its window changed size";

    Close();
    EXPECT_EQ(game->Wait(15s), 0) << ReadFile(folder.path() / "output").value_or("");

    Start();
    EXPECT_FALSE(game->Wait(2s)) << ReadFile(folder.path() / "output").value_or("");
    EXPECT_EQ(LevelsDone(), 1);
    Close();
    EXPECT_EQ(game->Wait(15s), 0) << ReadFile(folder.path() / "output").value_or("");
}

}  // namespace
