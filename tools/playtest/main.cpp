/*
 * Runs one subcommand of the playtest tool and turns its findings into an exit status. Options are
 * parsed into locals of main; the chosen subcommand's callback then calls its Run function, which
 * does the work, prints the single findings as lines of text and ends in Report. That prints a
 * JSON object as the last line and returns 0 for a pass or 1 for a failure. An exception ends in
 * main's handler, which also prints JSON last and returns 1.
 */
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/locale/Localization.h"
#include "playtest/Campaign.h"
#include "playtest/Damage.h"
#include "playtest/Gallery.h"
#include "playtest/Kills.h"
#include "playtest/LevelSurvey.h"
#include "playtest/Monkey.h"

#include <CLI/CLI.hpp>
#include <sys/resource.h>

namespace {

/// Prints a command's result as its last line.
int Report(const nlohmann::ordered_json& result, bool passed) {
    // -1 keeps the JSON on one line, and `replace` substitutes invalid UTF-8, on which dump would
    // throw by default.
    fmt::print("{}\n", result.dump(-1, ' ', false, Json::error_handler_t::replace));
    return passed ? 0 : 1;
}

// Prints each finding under its kind, then reports how many there are of each. The run passes only
// with at least one picture and no findings, so a filter that matches no page fails.
int ReportGallery(const Gallery::Findings& found) {
    size_t faults = 0;
    auto list = [&](const char* kind, const std::set<std::string>& lines) {
        for (const std::string& line : lines) fmt::print("{}: {}\n", kind, line);
        faults += lines.size();
        return lines.size();
    };
    // Calls inside braces run from left to right, so the findings are printed in this order, and
    // `faults` is complete only after this statement.
    const nlohmann::ordered_json result{{"pictures", found.pictures},
                                        {"missing_texts", list("Missing text", found.missingTexts)},
                                        {"missing_glyphs", list("Missing glyph", found.missingGlyphs)},
                                        {"overflows", list("Overflow", found.overflows)},
                                        {"offscreen", list("Off screen", found.offscreen)},
                                        {"overlaps", list("Overlap", found.overlaps)},
                                        {"errors", list("Error", found.errors)}};
    return Report(result, found.pictures > 0 && faults == 0);
}

/// Lists what went wrong in a long run, and counts it in `result`. A save that failed loses what was played.
int ReportPlay(nlohmann::ordered_json result, const Player::Notes& notes, const std::vector<std::string>& logged,
               int failedSaves) {
    // A set, so that a message which is both in the notes and in the log, or was logged many
    // times, is printed and counted once.
    std::set<std::string> errors = notes.faults;
    errors.insert(logged.begin(), logged.end());
    for (const std::string& line : notes.stuck) fmt::print("Stuck: {}\n", line);
    for (const std::string& line : errors) fmt::print("Error: {}\n", line);
    result["stuck"] = notes.stuck.size();
    result["errors"] = errors.size();
    result["failed_saves"] = failedSaves;
    return Report(result, notes.stuck.empty() && errors.empty() && failedSaves == 0);
}

int RunCampaign(const DriverOptions& options, const Campaign::Plan& plan) {
    const Campaign::Result run = Campaign(options, plan).Run();
    auto claimed = nlohmann::ordered_json::object();
    for (const auto& [feature, times] : run.notes.claimed) claimed[std::string(EnumName(feature))] = times;
    rusage usage{};
    // Asked after the campaign has run, so that the peak covers it. Linux gives ru_maxrss in
    // kilobytes: 512000 becomes 500 MB.
    getrusage(RUSAGE_SELF, &usage);
    return ReportPlay({{"played", run.played},
                       {"won", run.won},
                       {"worlds", run.worlds.size()},
                       {"unlocked", run.unlocked.size()},
                       {"claimed", claimed},
                       {"resets", {{"day", run.resets.days}, {"week", run.resets.weeks}, {"month", run.resets.months}}},
                       {"peak_rss_mb", usage.ru_maxrss / 1024}},
                      run.notes, run.errors, run.failedSaves);
}

int RunMonkey(const DriverOptions& options, Monkey::Save save, int64_t frames) {
    const Monkey::Result run = Monkey(options, save).Run(frames);
    // Printed before ReportPlay, whose result has to stay the last line and holds just the number
    // of screens.
    fmt::print("Screens: {}\n", Json(run.screens).dump());
    return ReportPlay({{"frames", run.frames}, {"screens", run.screens.size()}}, run.notes, run.errors,
                      run.failedSaves);
}

int RunDamage(const DriverOptions& options, int cases, int jobs) {
    const Damage::Result run = Damage(options).Run(cases, jobs);
    for (const std::string& line : run.failures) fmt::print("Failed: {}\n", line);
    // A run that stopped short of the cases asked for fails, even if it lists no failure.
    return Report({{"cases", run.cases}, {"kinds", run.kinds}, {"failures", run.failures.size()}},
                  run.cases == cases && run.failures.empty());
}

int RunKills(const DriverOptions& options, int times, int jobs) {
    // Hands over the path of this very executable, read from Linux's /proc, and the seed. The
    // other driver options are not passed on, so they have no effect on this command.
    const Kills::Result run = Kills(std::filesystem::read_symlink("/proc/self/exe"), options.seed).Run(times, jobs);
    for (const std::string& line : run.failures) fmt::print("Failed: {}\n", line);
    return Report({{"kills", run.kills}, {"won", run.won}, {"failures", run.failures.size()}},
                  run.kills == times && run.failures.empty());
}

/// An option that takes the name of one of an enumeration's values.
template <class E>
void AddChoice(CLI::App& command, const std::string& name, E& value, const std::string& help) {
    // Maps each value's name to the value, for both the check and the lookup.
    std::map<std::string, E> choices;
    for (E each : enumValues<E>) choices.emplace(EnumName(each), each);
    // Runs during parsing, after this function has returned. It therefore keeps its own copy of
    // `choices`, and `value` must live until then. The check below turns unknown names away first,
    // so at() finds its key.
    const auto choose = [&value, choices](const std::string& choice) { value = choices.at(choice); };
    command.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices));
}

// An empty `world`, `level` or `sample` means no limit of that kind.
struct LevelsOptions {
    std::optional<int> world, level, sample;
    int jobs = 1;
};

int RunLevels(const DriverOptions& options, const LevelsOptions& asked) {
    const LevelSurvey survey(options);
    std::vector<LevelSurvey::Level> levels = survey.levels();
    // An option that was not given falls back to the level's own number, which equals itself and
    // so drops nothing. With only --world 2, all levels of world 2 stay.
    std::erase_if(levels, [&](const LevelSurvey::Level& level) {
        return level.world != asked.world.value_or(level.world) || level.level != asked.level.value_or(level.level);
    });
    // Comes after the filter, so the sample is drawn from the levels that are left.
    if (asked.sample) levels = LevelSurvey::Sample(levels, *asked.sample);

    int unstable = 0, unwinnable = 0, trivial = 0;
    survey.Measure(levels, asked.jobs, [&](const LevelSurvey::Level& level, const LevelBalance& balance) {
        fmt::print("{}.{} {:<28}{}\n", level.world, level.level, level.name, balance.Describe());
        // Each test adds 0 or 1, and a level that fails several is counted in each of them.
        unstable += balance.IsUnstable();
        unwinnable += balance.IsUnwinnable();
        trivial += balance.IsTrivial();
    });
    // Fails when the filter left no level, as nothing was measured then.
    return Report({{"levels", levels.size()}, {"unstable", unstable}, {"unwinnable", unwinnable}, {"trivial", trivial}},
                  !levels.empty() && unstable + unwinnable + trivial == 0);
}

}  // namespace

// The handler belongs to the whole function, so it also catches what the option and subcommand
// callbacks throw while parsing.
int main(int argc, char** argv) try {
    // The callbacks hold these and the later locals by reference and run inside app.parse, so all
    // of them are declared at this level, outside the inner try.
    DriverOptions options;
    int status = 0;

    CLI::App app("Plays Toppletown without a window.", "playtest");
    // Exactly one subcommand has to be given. With fallthrough the shared options may also follow
    // its name, as in "campaign --levels 10 --seed 7". Subcommands inherit this when they are
    // added, so it has to be set before them.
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
    // Shared by gallery, damage and kills, which is possible because only one subcommand runs.
    int jobs = 1;
    CLI::App* gallery = app.add_subcommand("gallery", "Saves a picture of every screen, popup and world");
    // Exactly one of --out and --check must be given.
    CLI::App* mode = gallery->add_option_group("Mode")->require_option(1);
    mode->add_option("--out", folder, "The folder for the pictures");
    // Bound to no variable: its effect is that `folder` stays empty, and that is what Gallery
    // receives.
    mode->add_flag("--check")->description("Only check the texts: draw and save nothing");
    gallery->add_option("--jobs", jobs, "Pages that run at the same time")->check(CLI::Range(1, 256));
    gallery->add_option("--only", filter, "Only the pages whose name contains this");
    std::vector<std::string> codes;
    for (const Language& language : Localization::languages) codes.emplace_back(language.code);
    gallery->add_option("--lang", options.language, "The language of the texts")->check(CLI::IsMember(codes));
    gallery->callback([&] { status = ReportGallery(Gallery(options, folder).Run(filter, jobs)); });

    Campaign::Plan plan;
    CLI::App* campaign = app.add_subcommand("campaign", "Plays as a player would, who takes all that is free");
    campaign->add_option("--levels", plan.levels, "Attempts in all")->required()->check(CLI::Range(1, 100'000));
    campaign->add_option("--days", plan.days, "To spread them over")->check(CLI::Range(1, 10'000));
    // The plan's own value stays in force if the option is left out; the same goes for --start
    // below.
    AddChoice(*campaign, "--aim", plan.aim, "Where the bombs go");
    campaign->callback([&] { status = RunCampaign(options, plan); });

    int64_t frames = 0;
    Monkey::Save save = Monkey::Save::fresh;
    CLI::App* monkey = app.add_subcommand("monkey", "Acts at random, then finds the way home and starts a level");
    monkey->add_option("--frames", frames, "At least so many")->required()->check(CLI::PositiveNumber);
    AddChoice(*monkey, "--start", save, "The save to start from");
    monkey->callback([&] { status = RunMonkey(options, save, frames); });

    int cases = 0;
    CLI::App* damage = app.add_subcommand("damage", "Damages saves, preferences, remote documents, ad events and "
                                                    "time replies, and plays a level on each damage");
    damage->add_option("--cases", cases, "Damages in all")->required()->check(CLI::PositiveNumber);
    damage->add_option("--jobs", jobs, "Cases that run at the same time")->check(CLI::Range(1, 256));
    damage->callback([&] { status = RunDamage(options, cases, jobs); });

    int times = 0;
    CLI::App* kills = app.add_subcommand("kills", "Kills a campaign at random moments, and checks its saves each time");
    kills->add_option("--times", times, "Kills in all")->required()->check(CLI::PositiveNumber);
    kills->add_option("--jobs", jobs, "Campaigns killed at the same time")->check(CLI::Range(1, 256));
    kills->callback([&] { status = RunKills(options, times, jobs); });

    LevelsOptions asked;
    CLI::App* levels = app.add_subcommand("levels", "Plays every level with each bomb kind at steady difficulty");
    levels->add_option("--world", asked.world, "Only this world, from 0");
    levels->add_option("--level", asked.level, "Only this level of a world, from 0");
    levels->add_option("--sample", asked.sample, "Only so many, evenly spread")->check(CLI::PositiveNumber);
    levels->add_option("--jobs", asked.jobs, "Levels played at the same time")->check(CLI::PositiveNumber);
    levels->callback([&] { status = RunLevels(options, asked); });

    try {
        // The chosen subcommand does all its work in here, so `status` is set by the time this
        // returns.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests for help arrive as exceptions too, but as successes: exit prints the text and
        // gives 0. Real parse errors are not of this type and go on to the outer handler, which
        // returns 1.
        return app.exit(request);
    }
    return status;
} catch (const std::exception& error) {
    // The readable message goes to stderr, so that the last line of stdout is still JSON, as after
    // a normal run.
    fmt::print(stderr, "playtest: {}\n", error.what());
    fmt::print("{}\n", Json{{"error", error.what()}}.dump());
    return 1;
}
