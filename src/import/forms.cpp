// The Import form, and its error viewer and editor.
#include "import/forms.h"

#include "import/confirmation.h"
#include "import/corrections.h"
#include "import/programs.h"
#include "import/staging.h"
#include "shell/buttons.h"
#include "shell/error_tables.h"
#include "shell/folder_setting.h"
#include "shell/rebuild.h"

namespace quendra::importing {
namespace {

// Builds the screens that lead the user through an import: stage and check, inspect and correct,
// then confirm. The steps meet in the staging tables and not in the forms' own variables, so
// editing, swapping and re-validation first look for those tables and answer with this message
// when they are absent. A confirmation also leaves a flag behind, which makes the main form
// rebuild when it is left.
constexpr const char* not_staged = "Please Process the Temporary Import job !! File didn't create";

struct Kind {
    const char* caption;
    void (*temporary_import)(Desk&, Database&);
};

// The order is that of the options on the form. The choice counts from 1 and the array from 0, so
// option 1 runs importr6 and option 3 runs importe6. Captions and functions come from the same
// entry, so they cannot drift apart when one is added or moved.
constexpr Kind kinds[] = {
    {"Import AVETMISS Release 6 text files (NAT00's)", importr6},
    {"Import AVETMISS Release 5 text files (NAT00's)", importr5},
    {"Import Quendra Release 5 database files (dbf) to Quendra6", importe6},
};

std::vector<std::string> kind_captions() {
    std::vector<std::string> captions;
    for (const Kind& kind : kinds) captions.emplace_back(kind.caption);
    return captions;
}

// An empty Verdict means that there is no objection. A blank group is not among the four values
// and is refused like any other wrong one.
Verdict check_group(const Text<1>& group) {
    if (group.one_of("1", "2", "3", "4")) return {};
    return error("The value should be 1, 2, 3 or 4", "Error (002) !! Invalid Statistical groupe Entry ");
}

/// It shows the marked completions too, for they are the ones to be corrected.
void edit_staged(Desk& desk, Database& data, std::string_view number) {
    TableFile* table = data.find_work_table(staging_name(number));
    if (table == nullptr) return desk.tell({not_staged});

    Selection rows{*table, nullptr};
    rows.include_marked();
    GridState list{rows.listing()};
    // The row is looked up by its number at each edit and not kept as a pointer, since a failed
    // save may take the rows out of memory and the next call of records() reads them again.
    const auto store = [&](std::size_t row, const Column& column, std::string_view value) {
        correct(*table, table->records()[row], column, value);
    };
    desk.show(Form{.caption = upper(table->name()),
                   .body = {Grid{list}.on_edit(store)},
                   .buttons = {cancel_button(desk, "Close")},
                   .fills_screen = true,
                   // A change that could not be saved takes the rows out of memory.
                   .refresh = [&] { table->records(); }});
}

}  // namespace

// The step buttons can be pressed in any order; nothing here disables one until another has run.
// Each step therefore depends on what it finds in the staging tables, not on what was clicked
// before.
void import_(Desk& desk, Database& data) {
    FolderSetting folder{desk, data, Setting::imports};
    Text<3> sel_ext = data.nat00000[Setting::imports].misc2.trimmed();
    // The boxes work on this copy of the collection. Of its fields only the reference year is
    // written back, by `store`.
    Collection shown = data.collection();
    int kind = 1;
    // Set after a confirmation has run and read again on leaving. The confirming functions return
    // no result, so it records that the step was run, not that it succeeded.
    bool ct1 = false;

    // A refused group keeps the focus in its box, so the user cannot move on from a wrong value.
    const auto leave_group = [&] {
        return desk.refuses(check_group(shown.stat_group)) ? Focus::stays : Focus::moves;
    };
    const auto store = [&] {
        folder.store();
        data.nat00000.set(Setting::imports, &ControlRecord::misc2, sel_ext);
        data.nat00000.set(Setting::imports, &ControlRecord::ref_year, shown.ref_yr);
    };
    const auto temporary_import = [&] {
        // An action of its own, so that the settings are kept however the run ends.
        if (!desk.attempt(store)) return;
        desk.progress("Please wait, Starting ..Import processing.. ");
        kinds[kind - 1].temporary_import(desk, data);
    };
    const auto confirmation = [&] {
        // The staged tables outlive the form: whichever kind is chosen now, they are confirmed as the import
        // that staged them would confirm them.
        (staged_origin(data) == Origin::previous_release ? impupde6 : impupdat)(desk, data);
        ct1 = true;
    };
    const auto swap = [&] {
        desk.busy();
        // swap_names looks for all its tables before it changes a row, so this message means that
        // no name has been exchanged.
        if (!swap_names(data)) return desk.tell({not_staged});
        desk.wait_for_key("Surname and Firstname swapping completed !");
    };
    const auto leave = [&] {
        // The exchange clears the flag before the rebuild starts, so a second pass through here
        // does not rebuild again. The Return button and the close box both come this way, and
        // neither can skip a rebuild that is due.
        if (std::exchange(ct1, false)) rebuild(desk, data, RebuildMode::nat);
        desk.close();
    };

    // clang-format off
    desk.show(Form{
        .caption = "Import Data",
        .body = {
            Group{"Files", {
                Line{Label{"Import Directory"}, folder.box().columns(44), folder.picker("...")},
                Line{Label{"Import file extension (3 chars)"}, Box{sel_ext}.named("sel_ext").upper()},
            }},
            Group{"Current collection", {
                Line{Label{"Training Organisation Identifier (Trog)"},
                     Box{shown.systrog}.named("sel_trog").locked()},
                Line{Label{"Reference year"}, Box{shown.ref_yr}.named("sel_year").locked()},
                Line{Label{"Statistical Group (1, 2, 3 or 4 )"},
                     Box{shown.stat_group}.named("sel_semes").locked().on_leave(leave_group)},
            }},
            Group{"Kind of import", {Options{kind, kind_captions()}.named("kind")}},
        },
        .buttons = {
            Button{"Temporary import"}.primary().on_click(temporary_import)
                .tip("Step 1 :  Import data to the temporay table and perform data validation"),
            Button{"View / Edit Error(s)"}.on_click([&] { view_imp(desk, data); })
                .tip("Step 2 : View error data or fix the temporary data"),
            Button{"Confirm Import"}.on_click(confirmation)
                .tip("Step 3 :  Append  Confirmed data to the Existing Systems"),
            Gap{},
            Button{"Swap Client Name"}.on_click(swap)
                .tip("Swap the Surname and Firstname to the right position (on the temporary import file)"),
            Button{"Return"}.on_click(leave),
        },
        .fills_screen = true,
        .refresh = [&] { data.close_work_tables(); },
        .on_close_box = leave,
    });
    // clang-format on
}

void view_imp(Desk& desk, Database& data) {
    const ErrorTables::Wording wording{
        .prefix = "err",
        .file_word = "File",
        .all_empty = "The System Integrity check has been done sucessfully !!",
        .some_missing = "WARNING !!  The Import and System integrity check didn't perform or not sucessful !",
        .chosen_missing = "Please Process the Temporary Import !! File didn't create"};
    const ErrorTables errors{desk, data, wording};
    // Kept in a variable that the form reads through a lambda, so a new check shows up only after
    // `revalidate` has assigned the new text.
    std::string summary = errors.summary();
    // The two choices are independent: the user can look at the errors of one table while editing
    // the data of another. Both count from 1, and number_of turns the edited one into a table
    // number.
    int viewed = 1;
    int edited = 1;

    const auto revalidate = [&] {
        // Tested before the check is started, so with a table missing nothing is validated and the
        // summary stays as it was.
        if (missing_staging_table(data)) return desk.tell({not_staged});
        integrit(desk, data);
        summary = errors.summary();
    };

    // clang-format off
    desk.show(Form{
        .caption = "Select Error or Data file for inspection",
        .body = {
            Summary{[&] { return summary; }},
            Columns{Group{"View ", {errors.options(viewed).named("viewed")}},
                    Group{"Edit", {errors.options(edited).named("edited")}}},
        },
        .buttons = {
            Button{"View error "}.primary().on_click([&] { errors.view(viewed); }),
            Gap{},
            Button{"Edit data"}.on_click([&] { edit_staged(desk, data, ErrorTables::number_of(edited)); })
                .tip("Edit the temporary data and use [Import check] to varify it (instead of doing the "
                     "Temporary Import again)"),
            Button{"Re-validation"}.on_click(revalidate)
                .tip("To varified the edited data,  if  OK, then use the previous screen's [Confirm Import] "
                     "to update the system"),
            return_button(desk).tip("Return to the Previous Screen"),
        },
    });
    // clang-format on
}

}  // namespace quendra::importing
