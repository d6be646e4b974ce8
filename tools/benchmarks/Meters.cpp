/*
 * Reads CPU clocks, memory figures and a count of heap calls. The count comes from replacing the C
 * allocation functions: each replacement checks its return address against a table of driver code,
 * counts the call if it lies outside, and forwards to glibc's own allocator. LocateGraphicsDriver
 * fills that table, so until it has run the driver's calls count as well.
 */
#include "benchmarks/Meters.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <string_view>

#include <link.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Starts from a constant, so that touching it inside malloc runs no constructor that could
// allocate in turn.
thread_local int64_t allocations = 0;

/// The driver fills its command buffers as it likes; what the game asks of the heap is what counts.
struct CodeRange {
    uintptr_t begin = 0, end = 0;
};
// A fixed array, because it is read inside malloc, where a growing container would call back into
// malloc.
std::array<CodeRange, 64> driverCode;
std::atomic<size_t> driverRanges = 0;

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

}  // namespace

// These stand in for the C library's, since Bullet and the text libraries do not go through `operator new`.
#ifndef __SANITIZE_ADDRESS__
namespace {

bool FromDriver(const void* caller) {
    const auto address = reinterpret_cast<uintptr_t>(caller);
    // Pairs with the release in LocateGraphicsDriver: an entry below this count is completely
    // written.
    const size_t count = driverRanges.load(std::memory_order_acquire);
    for (size_t i = 0; i < count; ++i) {
        if (address >= driverCode[i].begin && address < driverCode[i].end) return true;
    }
    return false;
}

void Count(const void* caller) {
    if (!FromDriver(caller)) ++allocations;
}

}  // namespace

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept {
    // Taken here and not in Count, where the return address could be that of this function instead
    // of its caller.
    Count(__builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    Count(__builtin_return_address(0));
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    Count(__builtin_return_address(0));
    return __libc_realloc(block, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    Count(__builtin_return_address(0));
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

double ClockSeconds() {
    return SecondsOn(CLOCK_MONOTONIC);
}

int64_t Allocations() {
    return allocations;
}

void LocateGraphicsDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            const std::string_view name = library->dlpi_name;
            constexpr std::array driverParts{"/dri/", "libLLVM", "libGL", "libEGL", "libglapi", "libgbm", "libdrm"};
            // Zero lets dl_iterate_phdr go on to the next library; another value would end the
            // walk.
            if (std::ranges::none_of(driverParts,
                                     [&](const char* part) { return name.find(part) != std::string_view::npos; }))
                return 0;
            for (int i = 0; i < library->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = library->dlpi_phdr[i];
                const size_t count = driverRanges.load();
                // Only executable segments can hold a return address. Once the table is full,
                // further ranges are left out and their calls count as the game's.
                if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || count == driverCode.size()) continue;
                const uintptr_t begin = library->dlpi_addr + segment.p_vaddr;
                // Lets a second call add just what has been loaded since, without listing a range
                // twice.
                if (std::ranges::any_of(driverCode, [&](const CodeRange& known) { return known.begin == begin; })) {
                    continue;
                }
                driverCode[count] = {begin, begin + segment.p_memsz};
                // Published last, so that a thread allocating meanwhile does not see the new count
                // before its entry.
                driverRanges.store(count + 1, std::memory_order_release);
            }
            return 0;
        },
        nullptr);
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);  // Large blocks are mapped on their own.
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in kilobytes, so one division gives MB.
    return double(usage.ru_maxrss) / 1024;
}

double Samples::mean() const {
    // Without samples this is 0.0 / 0, which is NaN and does not throw.
    return std::accumulate(begin(), end(), 0.0) / double(size());
}

double Samples::percentile(double percent) const {
    Samples sorted = *this;
    std::ranges::sort(sorted);
    // Takes the nearest rank, without interpolating: 50 percent of 15 samples is 7.5, rounded up
    // to 8, so index 7, the median. With no samples, or at 0 percent, the index wraps round and
    // at() throws.
    return sorted.at(size_t(std::ceil(percent / 100 * double(size()))) - 1);
}
