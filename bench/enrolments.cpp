// What a clerk waits for in the enrolment forms, with the commit that ends each action.
#include "enrolments/forms.h"
#include "large_folder.h"
#include "support/scripted_user.h"

namespace quendra::bench {
namespace {

// The order of the members matters: the database opens the folder's path and the user works on the
// database, so each is built after what it needs and destroyed before it.
struct Clerk {
    explicit Clerk(const benchmark::State& state) : folder(state.range(0)) {}

    LargeFolderCopy folder;
    Database data{folder.path()};
    ScriptedUser user{data};
};

void open_enrolment_entry(benchmark::State& state) {
    Clerk clerk{state};
    // The clerk is made outside the loop, so only opening and leaving the form is timed.
    for (auto _ : state) clerk.user.open(enrolments::nat120, [](OpenForm&) {});
}

void step_between_classes(benchmark::State& state) {
    // The temporary Clerk lives until the end of the full statement, and so through the whole loop
    // inside the form.
    Clerk{state}.user.open(enrolments::nat120, [&](OpenForm& form) {
        for (auto _ : state) form.click("Next");
    });
}

/// From the click, through the list of all clients, to the refreshed grid.
void enrol_thirty(benchmark::State& state, Click click) {
    Clerk clerk{state};
    clerk.user.open(enrolments::nat120, [&](OpenForm& form) {
        // Counts on across the passes, so that no pass marks a row that an earlier one has marked.
        std::size_t client = 0;
        for (auto _ : state) {
            form.click("Next");
            clerk.user.will([&](OpenForm& list) {
                // The first pass marks rows 13, 26 and so on to 390, the second starts at 403.
                // Twenty passes end at 7,800, well within the 20,000 clients of the smaller
                // folder.
                for (int marked = 0; marked < 30; ++marked) list.grid().marks.at(client += 13) = true;
                list.pick();
            });
            form.screen.click(*form.screen.find("Enrolment Entry"), click);
        }
    });
}

/// The start moves earlier, so that the commencement dates follow.
void save_amendment(benchmark::State& state) {
    Clerk clerk{state};
    // Given before the form is opened, because Edit brings up the form in which this whole loop
    // runs. Opening is therefore not timed.
    clerk.user.will([&](OpenForm& form) {
        for (auto _ : state) {
            form.enter("outcome", "20");
            // The maker starts all classes in 2010, so this year is earlier for each of them.
            form.enter("start_yy", "2009");
            form.click("Save");
            // A save that goes through is expected to leave a notice; without one the run is
            // reported as an error, not as a fast time.
            if (clerk.user.last_notice().empty()) state.SkipWithError("the amendment was refused");
            form.click("Next");
        }
    });
    clerk.user.open(enrolments::nat120, [](OpenForm& form) { form.click("Edit"); });
}

/// No table has been read beforehand.
void purge(benchmark::State& state) {
    Clerk{state}.user.open(enrolments::deletex, [&](OpenForm& form) {
        form.enter("confirmx", "CONFIRM");
        for (auto _ : state) form.click("Delete it");
    });
}

/// View and Update, with a sixth of the enrolments continuing.
void carry_forward(benchmark::State& state) {
    Clerk clerk{state};
    // The maker draws "30" as one of six outcomes, so about 16,700 of 100,000 rows change. This
    // walk is untimed, but it also means that the enrolments are already in memory when the loop
    // starts.
    for (const Enrolment& row : clerk.data.nat00120.all()) {
        if (row.outcome == "30") clerk.data.nat00120.set(row, &Enrolment::outcome, "70");
    }
    clerk.user.will_cancel();
    clerk.user.open(enrolments::carry, [&](OpenForm& form) {
        form.enter("confirmx", "CONFIRM");
        for (auto _ : state) {
            form.click("View 0utcome \"70 \" ");
            form.click("Update");
        }
    });
}

BENCHMARK(open_enrolment_entry)->Apply(at_both_sizes)->Iterations(1);
BENCHMARK(step_between_classes)->Apply(at_both_sizes)->Iterations(200);
BENCHMARK_CAPTURE(enrol_thirty, by_id, Click::left)->Apply(at_both_sizes)->Iterations(20);
BENCHMARK_CAPTURE(enrol_thirty, by_surname, Click::right)->Apply(at_both_sizes)->Iterations(20);
// In a class of 20 enrolments, as the maker builds them, 19 steps of Next lead from the first to
// the last.
BENCHMARK(save_amendment)->Apply(at_both_sizes)->Iterations(19);
// One pass only, since what is deleted cannot be deleted again.
BENCHMARK(purge)->Apply(at_both_sizes)->Iterations(1);
BENCHMARK(carry_forward)->Apply(at_both_sizes)->Iterations(1);

}  // namespace
}  // namespace quendra::bench
