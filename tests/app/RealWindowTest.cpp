#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/storage/Disk.h"
#include "engine/storage/SaveFile.h"
#include "playtest/ChildProcess.h"
#include "playtest/TempFolder.h"
#include "playtest/TimeServer.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;

/// Whether `program` is on the PATH.
bool Installed(const std::string& program) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');) {
        if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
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

    /// Runs xdotool on the display and gives what it printed.
    std::string XDo(const std::string& arguments) const {
        std::vector<std::string> command{"xdotool"};
        std::istringstream words(arguments);
        for (std::string word; words >> word;) command.push_back(word);
        ChildProcess(command, folder.path() / "xdotool", {{"DISPLAY", display}}).Wait(30s);
        return ReadFile(folder.path() / "xdotool").value_or("");
    }

    /// The game on this display and data folder, printing to `output`.
    std::unique_ptr<ChildProcess> Game(const std::string& output) const {
        std::vector<std::string> command = ChildProcess::Own("toppletown");
        command.insert(command.end(), {"--data-dir", (folder.path() / "data").string(), "--time-server",
                                       fmt::format("127.0.0.1:{}", time.address().port)});
        return std::make_unique<ChildProcess>(command, folder.path() / output,
                                              ChildProcess::Environment{{"DISPLAY", display}});
    }

    /// Starts the game and waits for its window.
    void Start() {
        game = Game("output");
        for (int tries = 0; tries < 200 * slow && window.empty(); ++tries) {
            std::this_thread::sleep_for(100ms);
            std::istringstream found(XDo("search --name Toppletown"));
            // Only a window's number, not a complaint that there is none yet.
            std::string line;
            if (std::getline(found, line) && !line.empty() && std::ranges::all_of(line, isdigit)) window = line;
        }
        ASSERT_FALSE(window.empty()) << "no window";
        std::this_thread::sleep_for(3s * slow);  // The loading screen.
    }

    void Click(int x, int y) {
        XDo(fmt::format("mousemove --window {} {} {} click 1", window, x, y));
        std::this_thread::sleep_for(700ms * slow);
    }
    /// The mouse held down and moved for about a second of the game's time, which runs slower than the clock on the
    /// wall when its frames take longer than the longest one that it counts.
    void Drag(int fromX, int toX, int y) {
        XDo(fmt::format("mousemove --window {} {} {} mousedown 1", window, fromX, y));
        for (int step = 1; step <= 30; ++step) {
            XDo(fmt::format("mousemove --window {} {} {}", window, fromX + (toX - fromX) * step / 30, y));
            std::this_thread::sleep_for(40ms * slow);
        }
        XDo("mouseup 1");
        std::this_thread::sleep_for(1s * slow);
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

    const int slow = ChildProcess::Slowdown();
    TempFolder folder;
    TimeServer time{[] { return std::optional(DateTime::FromClock(std::chrono::system_clock::now())); }};
    std::string display, window;
    Display* x = nullptr;
    std::optional<ChildProcess> screen;
    std::unique_ptr<ChildProcess> game;
};

TEST_F(RealWindow, TheFirstLevelIsPlayedWithTheMouseAndTheGameClosesAndStartsAgain) {
    Start();
    // Emulated, the game draws a frame every few seconds, and a bomb may still be in the air when the detonator goes
    // off: the town then stands with holes that the fixed clicks throw through. With waits ten and forty times as
    // long as here, no emulated run won the level.
    const bool mustWin = !ChildProcess::Emulated();
    if (!mustWin) std::cout << "Emulated: the first level is played for three rounds but need not be won\n";
    // Each round drags first, since a slow machine may still show the hint to look around. Then sticky bombs low on
    // the building, and the detonator in the left hand.
    int rounds = 0;
    for (const auto end = std::chrono::steady_clock::now() + 240s * slow;
         LevelsDone() == 0 && std::chrono::steady_clock::now() < end && (mustWin || rounds < 3); ++rounds) {
        Drag(150, 390, 520);
        for (int y : {560, 610, 650}) Click(260, y);
        Click(118, 712);
        std::this_thread::sleep_for(1500ms * slow);
    }
    const int won = LevelsDone();
    if (mustWin) {
        EXPECT_EQ(won, 1) << ReadFile(folder.path() / "output").value_or("");
    }

    XDo(fmt::format("windowsize {} 720 900", window));
    std::this_thread::sleep_for(1s * slow);
    EXPECT_NE(XDo(fmt::format("getwindowgeometry {}", window)).find("720x900"), std::string::npos);
    EXPECT_FALSE(game->Wait(0ms)) << "the game ended when its window changed size";

    // Emulated, a game closed in the middle of the level was still running 150 s later; natively it ends at once.
    const std::chrono::milliseconds quitting = ChildProcess::Emulated() ? 900s : 15s;
    Close();
    EXPECT_EQ(game->Wait(quitting), 0) << ReadFile(folder.path() / "output").value_or("");

    Start();
    EXPECT_FALSE(game->Wait(2s * slow)) << ReadFile(folder.path() / "output").value_or("");
    EXPECT_EQ(LevelsDone(), won);

    // A second copy on the same saves says why it cannot run, and leaves the first one playing.
    EXPECT_EQ(Game("second")->Wait(60s * slow), 1);
    const std::string second = ReadFile(folder.path() / "second").value_or("");
    EXPECT_NE(second.find("another copy"), second.npos) << second;
    EXPECT_EQ(std::ranges::count(second, '\n'), 1) << second;
    EXPECT_FALSE(game->Wait(0ms));

    // Destroying the window outright, with no request to close, is a quit as well.
    XDo("windowclose " + window);
    EXPECT_EQ(game->Wait(quitting), 0) << ReadFile(folder.path() / "output").value_or("");
}

}  // namespace
