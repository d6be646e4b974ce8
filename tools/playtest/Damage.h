#pragma once

#include "playtest/Driver.h"

#include <map>

/// Damages what the game reads from outside — its saves and preferences, the remote-configuration document, ad events
/// and time replies — a case at a time. In each case the game must start, a level must be played to its end, and the
/// files that were left whole must keep their values.
class Damage {
public:
    struct Result {
        int cases = 0;
        std::map<std::string, int> kinds;   ///< How often each kind of damage was done.
        std::vector<std::string> failures;  ///< One line for each case that went wrong.
    };

    explicit Damage(DriverOptions options) : options(std::move(options)) {}

    /// Each worker process plays `cases / jobs` cases in a row, since starting a game costs more than a case.
    Result Run(int cases, int jobs);

private:
    DriverOptions options;
};
