#include "benchmarks/Meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

#include <sys/resource.h>

namespace {

thread_local int64_t allocations = 0;

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

}  // namespace

// These stand in for the C library's, since Bullet and the text libraries do not go through `operator new`.
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    ++allocations;
    return __libc_realloc(block, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}
}
#endif

double ThreadSeconds() {
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

int64_t Allocations() {
    return allocations;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

double Samples::mean() const {
    return std::accumulate(begin(), end(), 0.0) / double(size());
}

double Samples::percentile(double percent) const {
    Samples sorted = *this;
    std::ranges::sort(sorted);
    return sorted.at(size_t(std::ceil(percent / 100 * double(size()))) - 1);
}
