// Runs the benchmarks, and then sets their figures against the goals.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cmath>

namespace tamblewick {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;

// Gathers figures while the benchmarks run, under the benchmark's name and the counter's key, and
// still lets the console reporter print the runs. `printTable` belongs after the last run.
class GoalReporter final : public benchmark::ConsoleReporter {
public:
    GoalReporter() : ConsoleReporter(OO_None) {}

    /// Keeps the least of each figure over the repetitions, since the machine's other work can only add to it.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as the standard deviation arrive as runs too, and one of those could
            // pass for the least figure.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const auto keep = [&](const std::string& key, double value) {
                // The first repetition inserts its value and later ones find it: 5.2, 4.9 and 5.4
                // leave 4.9.
                double& least = figures_.try_emplace({run.run_name.function_name, key}, value).first->second;
                least = std::min(least, value);
            };
            // The time is per iteration in the benchmark's own unit, so a benchmark whose time is
            // used below must be registered with `kMillisecond`.
            keep("cpu_ms", run.GetAdjustedCPUTime());
            for (const auto& [key, counter] : run.counters)
                keep(key, counter);
            if (!run.report_label.empty())
                renderer_ = run.report_label;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The names and keys must match the registrations and counters letter for letter, since a
    // wrong one reads as a benchmark that did not run and its row vanishes.
    void printTable() const {
        fmt::print("\n| measure | goal | measured | | from |\n|---|---|---|---|---|\n");
        ratio("a whole frame ÷ bare SDL drawing the same vertices", 1.25, counter("wholeFrame", "whole_ms"),
              counter("wholeFrame", "bare_ms"));
        const double own = time("ownWork/late");
        // A frame is 16.67 ms, so the goal of 3 % allows 0.5 ms.
        row("our own work in a frame ÷ a 60 Hz frame", 3, 100 * own / FRAME_MS, " %",
            fmt::format("{:.3f} ms for {:.0f} quads", own, counter("ownWork/late", "quads")));
        row("draw calls: the farm with its HUD", 12, counter("ownWork/late", "calls"), "", "the most in 3600 frames");
        row("draw calls: the 300 clouds", 1, counter("clouds", "calls"));
        row("heap allocations in frames in which no text or clip changes", 0, counter("quietFrames", "allocations"), "",
            fmt::format("in {:.0f} of {:.0f} such frames", counter("quietFrames", "allocating"),
                        counter("quietFrames", "frames")));
        // Cost in proportion to the objects would give 4, so 4.5 leaves a little room, while
        // quadratic cost would give 16.
        ratio("cost of a frame at 4 times the objects", 4.5, time("ownWork/fourfold"), own);
        ratio("cost of a farm load at 4 times the objects", 4.5, time("farmLoad/fourfold"), time("farmLoad/late"));
        ratio("launch to farm ÷ launch of a bare SDL window", 2, counter("launch", "game_ms"),
              counter("launch", "bare_ms"));
        const double game = counter("atRest", "game_MB");
        const double bare = counter("atRest", "bare_MB");
        row("resident memory above that bare window", 40, game - bare, " MB",
            fmt::format("{:.0f} − {:.0f} MB; {:.0f} MB of the difference are libraries and fonts", game, bare,
                        counter("atRest", "game_files_MB") - counter("atRest", "bare_files_MB")));
        row("growth of the heap over 200 farm loads", 0, counter("growth", "bytes"), " bytes");
        row("CPU while minimised", 1, counter("atRest", "minimised_%"), " %", "of one core, over 10 s");
        if (!renderer_.empty())
            fmt::print("\nRenderer: {}\n", renderer_);
    }

private:
    /// NaN when the benchmark was filtered out, and then its row is left out.
    double counter(const std::string& name, const std::string& key) const {
        const auto found = figures_.find({name, key});
        // NaN survives subtraction and division, so a row that lacks either of its two figures is
        // dropped as well.
        return found == figures_.end() ? NAN : found->second;
    }
    double time(const std::string& name) const { return counter(name, "cpu_ms"); }

    static void row(const char* measure, double most, double measured, const char* unit = "",
                    const std::string& from = "") {
        // The verdict uses the exact value and the table a rounded one: 4.504 against a goal of
        // 4.5 shows as 4.5 and is missed.
        if (!std::isnan(measured))
            fmt::print("| {} | ≤ {}{} | {}{} | {} | {} |\n", measure, most, unit, std::round(100 * measured) / 100,
                       unit, measured <= most ? "met" : "**missed**", from);
    }
    static void ratio(const char* measure, double most, double ours, double yardstick) {
        row(measure, most, ours / yardstick, "", fmt::format("{:.4g} ÷ {:.4g} ms", ours, yardstick));
    }

    std::map<std::pair<std::string, std::string>, double> figures_;
    std::string renderer_;
};

} // namespace
} // namespace tamblewick

int main(int count, char** arguments) {
    // Repetitions in a shuffled order spread the machine's other work over all of them. The caller's own flags win.
    std::string defaults[] = {"--benchmark_repetitions=7", "--benchmark_enable_random_interleaving=true"};
    // Flags are parsed from left to right, so those after the defaults override them. The words
    // point into `defaults`, which must stay alive while they are parsed.
    std::vector<char*> words{arguments[0], defaults[0].data(), defaults[1].data()};
    words.insert(words.end(), arguments + 1, arguments + count);
    count = static_cast<int>(words.size());
    // Takes the flags it knows out of the words and lowers the count, so whatever remains besides
    // the program's name is unknown and ends the program with 2.
    benchmark::Initialize(&count, words.data());
    if (benchmark::ReportUnrecognizedArguments(count, words.data()))
        return 2;

    tamblewick::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable();
}
