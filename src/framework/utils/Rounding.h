#pragma once

#include <algorithm>
#include <cmath>

/// `amount` rounded down to a multiple of `step`, but never less than one step.
inline double WholeSteps(double amount, double step) {
    return std::max(amount - std::fmod(amount, step), step);
}
