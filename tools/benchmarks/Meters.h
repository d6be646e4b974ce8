#pragma once

#include <cstdint>
#include <vector>

/// CPU time rather than the clock's, so that other work on the machine counts as little as possible.
double ThreadSeconds();
/// Of all threads: software GL rasterises on several.
double ProcessSeconds();

/// This thread's calls to the heap so far, those of C libraries included. Always 0 under AddressSanitizer.
int64_t Allocations();

/// The most memory that was ever resident, in MB.
double PeakResidentMegabytes();

double ThreadSecondsOf(auto&& work) {
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

/// Times in seconds.
struct Samples : std::vector<double> {
    double mean() const;
    double percentile(double percent) const;
};
