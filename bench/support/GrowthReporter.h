#pragma once
// A console reporter that also prints, at the end of the run, how each benchmark's time grows
// with its argument (the number of bugs): the time at each size and the ratio to the smallest,
// beside the ratio of the sizes themselves. A figure that stays flat reads "x1.0" however many
// bugs there are; one that grows with the collection reads about the sizes' own ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            const std::string name = run.run_name.function_name;
            const std::string& args = run.run_name.args;
            const auto colon = args.find(':');
            const std::string number = colon == std::string::npos ? args : args.substr(colon + 1);
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;  // no size
            const double size = std::stod(number);
            _rows[name].push_back({size, run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit)});
        }
    }

    void Finalize() override {
        benchmark::ConsoleReporter::Finalize();
        if (_rows.empty()) return;
        std::printf("\nGrowth with the number of bugs (time per iteration; ratios to the smallest size)\n");
        for (const auto& [name, rows] : _rows) {
            if (rows.empty()) continue;
            const Row& first = rows.front();
            std::printf("  %-28s", name.c_str());
            for (const Row& row : rows)
                std::printf("  %.0f: %.3g %s (x%.1f)", row.size, row.time, row.unit, first.time > 0 ? row.time / first.time : 0.0);
            std::printf("   [sizes x%.0f]\n", rows.back().size / (first.size > 0 ? first.size : 1));
        }
    }

private:
    struct Row {
        double size;
        double time;
        const char* unit;
    };
    std::map<std::string, std::vector<Row>> _rows;
};

// main() for a growth benchmark: the usual flags, and the growth table at the end.
inline int RunWithGrowth(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
