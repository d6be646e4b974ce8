#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/FolderLock.h"
#include "playtest/TempFolder.h"

#include <gtest/gtest.h>

TEST(StartUpTest, BadInputGetsOneLineAndTouchesNoSave) {
    const TempFolder folder, taken;
    const FolderLock firstCopy(taken.path());
    auto settings = [&](const char* name, const char* text) {
        return "--scene-settings " + folder.Write(name, text).string();
    };
    const std::pair<std::string, const char*> cases[] = {
        {"--frobnicate", "--frobnicate"},
        {"--size 540", "WxH"},
        {"--scene-settings nowhere.json", "nowhere.json"},
        {settings("cut.json", "{\"chinaEdition\": tr"), "cut.json"},
        {settings("type.json", "{\"chinaEdition\": 3}"), "chinaEdition cannot be 3"},
        {settings("name.json", "{\"china\": true}"), "no setting \"china\""},
        {"--data-dir " + taken.path().string(), "another copy"},
        {"", "no display"},
    };
    for (const auto& [arguments, expected] : cases) {
        const std::string command =
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR={0} XDG_DATA_HOME={0} timeout 20 {1} {2} "
                        "--time-server 127.0.0.1:9 >{0}/output 2>&1",
                        folder.path().string(), (Engine::AssetPath("..") / "toppletown").string(), arguments);
        EXPECT_NE(std::system(command.c_str()), 0) << arguments;
        const std::string output = ReadFile(folder.path() / "output").value();
        EXPECT_NE(output.find(expected), output.npos) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    EXPECT_TRUE(is_empty(taken.path()) && is_empty(folder.path() / "toppletown"));
}
