// The reports, each from a cold start: reading the tables is part of the time.
#include "large_folder.h"
#include "reports/frame.h"
#include "support/scripted_user.h"

namespace quendra::bench {
namespace {

/// Times the whole run, with its files. "shown_ms" is the wait for the window; an empty result has none.
void run(benchmark::State& state, const reports::Report& report) {
    using Clock = std::chrono::steady_clock;
    const Path& folder = large_folder(state.range(0));
    const std::size_t rows = report.result(reports::Source{Database{folder}}).rows.size();
    state.counters["rows"] = static_cast<double>(rows);

    const PeakMemory memory{state};
    for ([[maybe_unused]] auto iteration : state) {
        const Clock::time_point start = Clock::now();
        Database data{folder};
        ScriptedUser user{data};
        if (rows > 0) {
            user.will([&](OpenForm&) {
                state.counters["shown_ms"] =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            });
        }
        user.run([&](Desk& desk, Database&) { reports::run_report(desk, data, report, {2010, 12, 31}); });
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const reports::Report& report : reports::all_reports()) {
        const std::string name = "report/" + std::string{report.name};
        benchmark::RegisterBenchmark(name.c_str(), run, report)->Apply(at_both_sizes);
    }
    return true;
}();

}  // namespace
}  // namespace quendra::bench
