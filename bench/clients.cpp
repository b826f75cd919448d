// What a clerk does in the open client form, each action with its commit. Nothing is drawn.
#include "clients/forms.h"
#include "large_folder.h"
#include "support/scripted_user.h"

namespace quendra::bench {
namespace {

/// `pass` counts from 0.
using Deed = void (*)(ScriptedUser& user, OpenForm& form, std::size_t pass);

/// Also reports the slowest pass, which would be the first if a tag were still to be built.
void client_form(benchmark::State& state, Deed deed) {
    const LargeFolderCopy folder(state.range(0));
    Database data{folder.path()};
    ScriptedUser user{data};
    user.open(clients::nat080, [&](OpenForm& form) {
        using Clock = std::chrono::steady_clock;
        std::chrono::duration<double, std::milli> slowest{};
        std::size_t pass = 0;
        for ([[maybe_unused]] auto iteration : state) {
            const auto start = Clock::now();
            deed(user, form, pass++);
            slowest = std::max<decltype(slowest)>(slowest, Clock::now() - start);
        }
        state.counters["slowest_ms"] = slowest.count();
    });
    if (!user.messages.empty()) state.SkipWithError(user.messages.front().text.c_str());
}

void move(ScriptedUser& /*user*/, OpenForm& form, std::size_t pass) {
    form.click(std::array{"Next", "End", "Prev", "Top"}[pass % 4]);
}

/// By identifier, and then the same client by name.
void find(ScriptedUser& user, OpenForm& form, std::size_t pass) {
    user.will([pass](OpenForm& dialog) {
        dialog.enter("sel_label2", pass % 2 == 0 ? zero_filled(1 + pass * 397, 10) : "");
        dialog.tab();
        dialog.click(dialog.focus());
    });
    form.click("Find a client");
}

/// A name that nobody has opens the list of all the clients.
void find_nearest(ScriptedUser& user, OpenForm& form, std::size_t /*pass*/) {
    user.will([](OpenForm& dialog) {
        dialog.enter("sel_label2", "");
        dialog.enter("sel_label4", "MARX");
        dialog.click(dialog.focus());
    });
    user.will([](OpenForm& list) { list.pick(); });
    form.click("Find a client");
}

void new_and_cancel(ScriptedUser& /*user*/, OpenForm& form, std::size_t /*pass*/) {
    form.click("New");
    form.click("Cancel");
}

void rename_and_save(ScriptedUser& /*user*/, OpenForm& form, std::size_t /*pass*/) {
    form.click("Next");
    form.enter("surname", "RENAMED");
    form.click("Save");
}

void enrol_into_two_classes(ScriptedUser& user, OpenForm& form, std::size_t /*pass*/) {
    form.click("Next");
    user.will_mark({"C0000001", "C0000007"});
    form.click("Enrol");
}

BENCHMARK_CAPTURE(client_form, move, move)->Apply(at_both_sizes)->Iterations(40);
BENCHMARK_CAPTURE(client_form, find, find)->Apply(at_both_sizes)->Iterations(40);
BENCHMARK_CAPTURE(client_form, nearest, find_nearest)->Apply(at_both_sizes)->Iterations(40);
BENCHMARK_CAPTURE(client_form, new, new_and_cancel)->Apply(at_both_sizes)->Iterations(40);
BENCHMARK_CAPTURE(client_form, save, rename_and_save)->Apply(at_both_sizes)->Iterations(40);
BENCHMARK_CAPTURE(client_form, enrol, enrol_into_two_classes)->Apply(at_both_sizes)->Iterations(40);

}  // namespace
}  // namespace quendra::bench
