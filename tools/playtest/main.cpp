#include "engine/core/Json.h"
#include "engine/locale/Localization.h"
#include "playtest/Gallery.h"

#include <CLI/CLI.hpp>

namespace {

/// Prints a command's result as its last line.
int Report(const nlohmann::ordered_json& result, bool passed) {
    fmt::print("{}\n", result.dump());
    return passed ? 0 : 1;
}

int RunGallery(const DriverOptions& options, const std::filesystem::path& folder, const std::string& filter) {
    const Gallery::Findings found = Gallery(options, folder).Run(filter);
    size_t faults = 0;
    auto list = [&](const char* kind, const std::set<std::string>& lines) {
        for (const std::string& line : lines) fmt::print("{}: {}\n", kind, line);
        faults += lines.size();
        return lines.size();
    };
    const nlohmann::ordered_json result{{"pictures", found.pictures},
                                        {"missing_texts", list("Missing text", found.missingTexts)},
                                        {"missing_glyphs", list("Missing glyph", found.missingGlyphs)},
                                        {"overflows", list("Overflow", found.overflows)},
                                        {"errors", list("Error", found.errors)}};
    return Report(result, found.pictures > 0 && faults == 0);
}

}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options;
    int status = 0;

    CLI::App app("Plays Toppletown without a window.", "playtest");
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", options.seed, "Of every random choice");
    app.add_option("--data-dir", options.dataDir, "Where the saves are kept (default: a fresh temporary folder)");
    app.add_option("--remote-config", options.remoteConfig, "A remote-configuration document");
    app.add_option_function<std::string>(
        "--scene-settings", [&](const std::string& file) { options.scene = SceneSettings::Read(file); },
        "Values that are fixed for the run, as JSON");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { options.size = ParseSize(size); }, "The screen, as WxH");
    app.add_flag_callback(
        "--verbose", [] { Log::SetLevel(Log::Level::debug); }, "Log more");

    std::filesystem::path folder;
    std::string filter;
    CLI::App* gallery = app.add_subcommand("gallery", "Saves a picture of every screen, popup and world");
    gallery->add_option("--out", folder, "The folder for the pictures")->required();
    gallery->add_option("--only", filter, "Only the pages whose name contains this");
    std::vector<std::string> codes;
    for (const Language& language : Localization::languages) codes.emplace_back(language.code);
    gallery->add_option("--lang", options.language, "The language of the texts")->check(CLI::IsMember(codes));
    gallery->callback([&] { status = RunGallery(options, folder, filter); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }
    return status;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    fmt::print("{}\n", Json{{"error", error.what()}}.dump());
    return 1;
}
