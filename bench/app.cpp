// From the start to the menu, the opening of each form, and Exit; and for scale, copying the tables' bytes.
// Nothing is in memory at first, and nothing is drawn.
#include "app/menu1st.h"
#include "app/qndvet.h"
#include "app/start_up.h"
#include "large_folder.h"
#include "platform/new_file.h"
#include "support/scripted_user.h"

namespace quendra::bench {
namespace {

/// Times `action` on a database that has just been opened.
void from_cold(benchmark::State& state, const std::function<void(ScriptedUser&, Database&)>& action) {
    // The action may change tables, so it works on a copy and leaves the shared folder as it was.
    const LargeFolderCopy folder(state.range(0));
    {
        // fincalchk runs once outside the timed loop. The block closes this database before the
        // first pass opens its own.
        Database data{folder.path()};
        ScriptedUser{data}.run(fincalchk);
    }
    // Created after the preparation, so that the peak leaves out the copying and the first run.
    const PeakMemory memory{state};
    for ([[maybe_unused]] auto pass : state) {
        // Opening and closing the database are part of the time. A new one in each pass means that
        // no table loaded earlier is reused, though the system may still hold the files in its
        // cache.
        Database data{folder.path()};
        ScriptedUser user{data};
        action(user, data);
    }
}

void start_to_menu(benchmark::State& state) {
    // The answers are given before qndvet starts, because the script has to be ready when the form
    // and then the menu appear.
    from_cold(state, [](ScriptedUser& user, Database& data) {
        user.will([](OpenForm& mainform) { mainform.click("OK"); });
        user.will_use_menu([] {});
        qndvet(user, data, "6");
    });
}
BENCHMARK(start_to_menu)->Apply(at_both_sizes);

void exit_with_nothing_marked(benchmark::State& state) {
    from_cold(state, exit_program);
}
BENCHMARK(exit_with_nothing_marked)->Apply(at_both_sizes);

// `entry` is the path through the menu. The form's own step does nothing, so the time is that of
// opening and leaving it.
void open_form(benchmark::State& state, const std::vector<std::string>& entry) {
    from_cold(state, [&](ScriptedUser& user, Database& data) {
        user.will([](OpenForm&) {});
        user.will_use_menu([&] { user.select(entry); });
        user.show(Menu{.pads = menu1st(user, data)});
    });
}

// The constant exists for its initialiser, which registers the benchmarks before main runs them.
[[maybe_unused]] const bool forms_are_registered = [] {
    const std::vector<std::string> entries[] = {
        {"Enrolment", "Course"},
        {"Enrolment", "Module"},
        {"Enrolment", "Class"},
        {"Enrolment", "Client"},
        {"Enrolment", "Enrolment Entry"},
        {"Enrolment", "Issue Qualification"},
        {"Utilities", "Purge data"},
        {"Utilities", "Class copy"},
        {"Utilities", "Carry forward records to next year"},
        {"Utilities", "Global class enrolment update"},
        {"Utilities", "Alter Course Commencement dates"},
        {"Classifications", "Postcode update"},
    };
    for (const auto& entry : entries) {
        // The last text names the benchmark, as in "open_form/Course". The library keeps a copy of
        // `entry`, since `entries` is gone by the time it runs.
        benchmark::RegisterBenchmark(("open_form/" + entry.back()).c_str(), open_form, entry)
            ->Apply(at_both_sizes);
    }
    return true;
}();

void copy_the_same_bytes(benchmark::State& state) {
    // The list is made once, untimed. The loop only reads and writes bytes, which gives a floor to
    // compare the other times with.
    const auto tables = files_in(large_folder(state.range(0)), "nat", ".dbf");
    const ScratchFolder target;
    for ([[maybe_unused]] auto pass : state) {
        for (const Path& table : tables) {
            write_file(real_disk(), target.path() / table.filename(), real_disk().read_all(table));
        }
    }
}
BENCHMARK(copy_the_same_bytes)->Apply(at_both_sizes);

}  // namespace
}  // namespace quendra::bench
