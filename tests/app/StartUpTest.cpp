/*
 * Starts the program as a child process with input that it must refuse, and checks how it ends.
 * Each case gives arguments, a text expected in the output and, where needed, its own environment
 * or program. The loop adds what the cases share, runs them one after another and reads the output
 * file that each run leaves.
 */
#include "engine/core/Files.h"
#include "playtest/ChildProcess.h"
#include "playtest/TempFolder.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(StartUpTest, BadInputGetsOneLineAndTouchesNoSave) {
    const TempFolder folder;
    auto settings = [&](const char* name, const char* text) {
        return std::vector<std::string>{"--scene-settings", folder.Write(name, text).string()};
    };
    // A copy of the program with nothing around it, in a folder whose name needs quoting in a shell.
    const std::filesystem::path alone = folder.path() / "a b";
    create_directories(alone / "bin");
    copy_file(ChildProcess::Own("toppletown").back(), alone / "bin/toppletown");

    struct Case {
        std::vector<std::string> arguments;
        const char* expected;
        ChildProcess::Environment environment;
        std::filesystem::path program = "toppletown";
    };
    // Kept in a variable of its own because the case below holds only a pointer into it.
    const std::string alonePrefix = "the game's assets are not in " + alone.string();
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--size", "540"}, "WxH"},
        {{"--scene-settings", "nowhere.json"}, "nowhere.json"},
        {settings("cut.json", "{\"chinaEdition\": tr"), "cut.json"},
        {settings("type.json", "{\"chinaEdition\": 3}"), "chinaEdition cannot be 3"},
        {settings("name.json", "{\"china\": true}"), "no setting \"china\""},
        {{}, "no display"},
        {{}, "HOME is not set", {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}}},
        {{}, alonePrefix.c_str(), {}, alone / "bin/toppletown"},
    };
    for (const Case& test : cases) {
        std::vector<std::string> command = ChildProcess::Own(test.program);
        command.insert(command.end(), test.arguments.begin(), test.arguments.end());
        command.insert(command.end(), {"--time-server", "127.0.0.1:9"});
        // With no display to find, no case can open a window on the desktop of whoever runs the
        // tests.
        ChildProcess::Environment environment{{"DISPLAY", std::nullopt},
                                              {"WAYLAND_DISPLAY", std::nullopt},
                                              {"XDG_RUNTIME_DIR", std::nullopt},
                                              {"XDG_DATA_HOME", folder.path().string()}};
        // The case's own values win. The one about HOME needs this: it must also clear
        // XDG_DATA_HOME, which would otherwise name a data folder without HOME.
        for (const auto& [name, value] : test.environment) environment[name] = value;

        ChildProcess game(command, folder.path() / "output", environment);
        const std::optional<int> status = game.Wait(20s);
        const std::string output = ReadFile(folder.path() / "output").value();
        // An empty status means that the program was still running after 20 s, which fails too.
        EXPECT_TRUE(status && *status != 0) << test.expected;
        EXPECT_NE(output.find(test.expected), output.npos) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    // XDG_DATA_HOME pointed here, so a save folder made by an earlier case would still be found.
    EXPECT_FALSE(exists(folder.path() / "toppletown"));
}
