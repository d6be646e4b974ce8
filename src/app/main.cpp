/*
 * Turns the command line into GameOptions and runs one game with them. Options that need checking
 * or converting are first held in local variables and moved over after parsing; the remote
 * configuration's path goes straight into its field. Boot must come before Run, because it loads
 * the first scene.
 */
#include "app/Game.h"
#include "app/Version.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/time/NTPDate.h"

#include <random>

#include <CLI/CLI.hpp>

// The handler covers the whole function, so a bad size or a failing Game constructor ends as one
// line on stderr and exit code 1.
int main(int argc, char** argv) try {
    GameOptions options;
    options.engine.display = EngineOptions::Display::window;
    options.engine.seed = std::random_device{}();
    std::string size = "540x960";
    std::optional<std::filesystem::path> sceneSettings;
    std::optional<std::string> timeServer;
    std::optional<std::filesystem::path> dataDir;
    bool verbose = false;

    CLI::App app("Throw bombs at toy towns.", "toppletown");
    app.add_option("--data-dir", dataDir, "Where the saves are kept")->type_name("DIR");
    app.add_option("--time-server", timeServer, "Ask this SNTP server instead of the public ones")
        ->type_name("HOST[:PORT]");
    app.add_option("--remote-config", options.remoteConfig, "A remote-configuration document")->type_name("FILE");
    app.add_option("--scene-settings", sceneSettings, "Values that are fixed for the run, as JSON")->type_name("FILE");
    app.add_option("--size", size, "The window's size (default 540x960)")->type_name("WxH");
    app.add_flag("--verbose", verbose, "Log more");
    app.set_version_flag("--version", fmt::format("Toppletown {}", gameVersion));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive as CLI::Success. Wrong arguments are other
        // exceptions and pass on to the outer handler.
        return app.exit(request);
    }

    if (verbose) Log::SetLevel(Log::Level::debug);
    options.engine.libraryMessages = verbose;
    options.engine.dataDir = dataDir ? *dataDir : Platform::UserDataDir("toppletown");
    options.engine.lockDataDir = true;
    options.engine.size = ParseSize(size);
    // The assignment is part of the test: it stores the parsed address, and an empty result leads
    // to the throw.
    if (timeServer && !(options.timeServer = HostAddress::Parse(*timeServer, NTPDate::NTP_SERVER_PORT))) {
        throw std::runtime_error(fmt::format("--time-server: \"{}\" is not HOST[:PORT]", *timeServer));
    }
    if (sceneSettings) options.scene = SceneSettings::Read(*sceneSettings);

    Game game(options);
    game.Boot();
    game.Run();
    return Platform::Instance->failed() ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "toppletown: {}\n", error.what());
    return 1;
}
