// System Control.
#include "shell/sys_ctl.h"

#include "platform/clock.h"
#include "records/dates.h"
#include "shell/browse.h"
#include "shell/buttons.h"
#include "shell/confirm.h"

namespace quendra {
namespace {

// Returns an empty verdict when the record may be stored, and otherwise the first error found.
Verdict check_collection(const ControlRecord& record) {
    // The limits are compared as text, which ranks years correctly only when they consist of
    // digits, so that is tested first. "2000" and "2010" themselves are accepted.
    if (!record.ref_year.all_digits() || record.ref_year < "2000" || record.ref_year > "2010") {
        return error("Invalid Year, must be between 2000 to 2010", "Reference year");
    }
    if (!record.stat_group.one_of("1", "2", "3", "4"))
        return error("stat_group must be (1...4 only)", "Course Semester");
    return {};
}

}  // namespace

void sys_ctl(Desk& desk, Database& data) {
    // The form edits this copy. The table changes only in accept, so cancelling loses nothing but
    // the copy.
    ControlRecord record = data.nat00000[Setting::collection];
    if (record.ref_year.blank()) record.ref_year = std::to_string(now().year);
    ConfirmBox word;

    // Leaving the box only reports a year that is not numeric; the range is checked on accept.
    const auto check_year = [&] {
        complete_year(record.ref_year);
        if (!record.ref_year.all_digits()) desk.tell(error("Invalid Year entered ! ", "Reference year"));
    };
    const auto pick_organisation = [&] {
        const auto& organisations = data.nat00010.by_trog;
        // The list opens near the organisation already chosen if the table still has it, and
        // otherwise from its start.
        const auto list =
            organisations.contains(record.trog) ? organisations.near(record.trog) : organisations.list();
        if (const Organisation* picked = browseyn(desk, list, "Training Organisation selection")) {
            // The code and the name are set together, since both boxes are locked and this is the
            // only way to change them here. Without a pick both stay.
            record.trog = picked->trog;
            record.detail2 = picked->trog_name;
        }
    };
    // The typed word is checked first, then the record. Either failure returns with the form still
    // open and the entries kept, so the user can correct them and accept again.
    const auto accept = [&] {
        if (!word.confirmed()) return desk.notice("Data can not be Updated !! due to Non CONFIRMATION", 2);
        if (desk.refuses(check_collection(record))) return;
        data.nat00000.update(data.nat00000[Setting::collection], record);
        desk.notice("System parameter being updated sucessfully !");
        desk.close();
    };

    // clang-format off
    desk.show(Form{
        .caption = "System Control Setup",
        .body = {
            Group{"Current collection", {
                Line{Label{"Collection Year "}, Box{record.ref_year}.named("sel_year").digits().on_leave(check_year)},
                Line{Label{"Statistical Group (1, 2, 3 or 4 only)"},
                     DropDown{record.stat_group, {"1", "2", "3", "4"}}.named("sel_semes")},
                Line{Label{"Default Training Organisation"},
                     Box{record.trog}.named("sel_trog").locked(),
                     Box{record.detail2}.named("sel_name").columns(34).locked(),
                     Button{"Listing"}.tip("Training Organisation selection").on_click(pick_organisation)},
            }},
            Note{version_text(data)},
            word.line("To accept  changes, please type in \"CONFIRM\" and click the accept  button"),
        },
        .buttons = {Button{Picture::tick, "Accept "}.primary().on_click(accept), cancel_button(desk)},
    });
    // clang-format on
}

// Gives an empty text when the organisation table has no rows.
std::string version_text(const Database& data) {
    const Organisation* first = data.nat00010.all().first();
    return first ? first->systemname.str() : "";
}

}  // namespace quendra
