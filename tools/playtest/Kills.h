#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Kills a campaign, played by another process, at random moments. After each kill every file must load with no
/// repair, and no level that had been saved as won may be lost.
class Kills {
public:
    struct Result {
        int kills = 0;
        int won = 0;                        ///< Levels saved as won, at the last look, summed over the folders.
        std::vector<std::string> failures;  ///< One line for each kill after which something was amiss.
    };

    /// `playtest` is the program that plays the campaign; with no folder, the one beside this program.
    Kills(std::filesystem::path playtest, uint64_t seed) : playtest(std::move(playtest)), seed(seed) {}

    /// Each job kills its own campaign, on a data folder of its own, `times / jobs` times.
    Result Run(int times, int jobs);

private:
    std::filesystem::path playtest;
    uint64_t seed;
};
