#pragma once

#include <cstdint>
#include <vector>

/// CPU time rather than the clock's, so that other work on the machine counts as little as possible.
double ThreadSeconds();
/// Of all threads: software GL rasterises on several.
double ProcessSeconds();
/// What a player waits.
double ClockSeconds();

/// This thread's calls to the heap so far, those of C libraries included, but not those that the graphics driver
/// makes from its own code. Always 0 under AddressSanitizer.
int64_t Allocations();
/// Learns where the graphics driver's code lies. Only once a GL context has loaded it.
void LocateGraphicsDriver();

/// The memory that is resident now, in MB.
double ResidentMegabytes();
/// What the heap has given out and not yet taken back, in MB.
double HeapMegabytes();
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
