/*
 * Parses the command line and runs one of three modes: the survey, the long run or the registered
 * benchmarks. The chosen world and level are written straight into heaviestLevel, so parsing must
 * come before any measurement.
 */
#include "benchmarks/LongRun.h"
#include "benchmarks/Scenarios.h"
#include "benchmarks/Survey.h"
#include "engine/core/Json.h"

#include <CLI/CLI.hpp>

namespace {

/// Prints the counters of all benchmarks as one JSON object.
class Summary : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Figures are keyed by counter name alone, so a name used by two benchmarks keeps the
            // later value. Rounding leaves three decimals: 0.12345 becomes 0.123.
            for (const auto& [name, counter] : run.counters) figures[name] = std::round(counter.value * 1e3) / 1e3;
        }
    }

    void Finalize() override { fmt::print("{}\n", figures.dump()); }

private:
    Json figures = Json::object();
};

}  // namespace

int main(int argc, char** argv) try {
    bool summary = false, survey = false;
    int longRun = 0;
    CLI::App app("Measures Toppletown in CPU time. Google Benchmark's --benchmark_* options work too.", "benchmarks");
    app.add_flag("--summary", summary, "Print the figures as one JSON object");
    app.add_flag("--survey", survey, "Rank all levels by the cost of their finishing blast");
    // Zero, the default, means no long run. The lower bound matches the 20 wins that the first
    // memory reading needs.
    app.add_option("--long-run", longRun, "Play this many levels in one run and print how the memory grew")
        ->check(CLI::Range(20, 100000));
    app.add_option("--world", heaviestLevel.world, "Measure a level of this world")->capture_default_str();
    app.add_option("--level", heaviestLevel.level, "Measure this level of that world")->capture_default_str();
    // Lets Google Benchmark's options through; the loop below turns away the rest.
    app.allow_extras();
    CLI11_PARSE(app, argc, argv);
    for (const std::string& extra : app.remaining()) {
        if (!extra.starts_with("--benchmark_")) throw std::runtime_error("unknown option " + extra);
    }
    // Reads argv afresh, since the parser above left it unchanged.
    benchmark::Initialize(&argc, argv);

    if (survey) {
        SurveyLevels();
    } else if (longRun > 0) {
        MeasureLongRun(longRun);
    } else {
        Summary reporter;
        // Null selects the library's own reporter.
        benchmark::RunSpecifiedBenchmarks(summary ? &reporter : nullptr);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "benchmarks: {}\n", error.what());
    return 1;
}
