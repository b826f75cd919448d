// The Export form and its error viewer.
#include "export/forms.h"

#include "export/validation.h"
#include "export/writers.h"
#include "shell/buttons.h"
#include "shell/error_tables.h"
#include "shell/folder_setting.h"

namespace quendra::exporting {
namespace {

// Runs the export from a form: checks the settings, stores them, validates, writes the files and
// then opens a second form on the error tables. The run handler in export_ starts the chain and
// validate_and_write carries it on, stopping where a step rules out the next. A check returns an
// empty verdict to pass and an error to be shown otherwise. The export takes its settings from the
// control table and not from the boxes, so they have to be stored before it starts.
Verdict check_group(const Text<1>& group) {
    if (group.one_of("1", "2", "3", "4", "5")) return {};
    return error("The value should be 1, 2, 3, 4 or 5 (for all)",
                 "Error (002) !! Invalid Statistical groupe Entry ");
}

// A blank identifier is refused without a search; any other needs at least one row in NAT00010.
Verdict check_organisation(const Database& data, const Text<10>& trog) {
    if (!trog.blank() && !data.nat00010.all().within(&Organisation::trog, trog).empty()) return {};
    return error("The TROG must be the same as in the Trog file (NAT00010)",
                 "Error (002) !! Invalid Training Organisation Entry ");
}

void validate_and_write(Desk& desk, Database& data) {
    desk.progress("Please wait, Starting ..Validation processing.. ");
    desk.progress("Processing System Integrity check !");
    // Only a collection without enrolments stops here. With any other result of the check the
    // export goes on, and the viewer follows once the files are written.
    if (extegrit(data, now()) == Validation::no_enrolment) {
        return desk.tell(error("The current collection consists no class enrolment !!",
                               "Error, No CLASS enrolment defined in the system !!"));
    }
    desk.progress("Please wait, Starting ..Export processing.. ");
    const Ending ending = exportr6(data);
    // A failed run shows its message and skips the viewer; a finished one shows its title too.
    if (ending.failed()) {
        desk.wait_for_key(ending.message);
    } else {
        desk.tell({ending.message, ending.title, Icon::information});
    }
    // Only now are they committed, and the extract is as large as the collection.
    data.close_work_tables();
    if (!ending.failed()) view_exp(desk, data);
}

}  // namespace

void export_(Desk& desk, Database& data) {
    const ControlRecord& stored = data.nat00000[Setting::exports];
    FolderSetting folder{desk, data, Setting::exports};
    // The handlers use these copies by reference, so they have to live as long as the form. The
    // extension and the group reach the control table only through the store handler.
    Text<3> sel_ext = stored.misc2.blank() ? "TXT" : stored.misc2.trimmed();
    Text<1> sel_semes = stored.stat_group;
    Text<10> sel_trog = data.collection().systrog;
    Text<4> sel_year = data.collection().ref_yr;

    const auto leave_group = [&] {
        return desk.refuses(check_group(sel_semes)) ? Focus::stays : Focus::moves;
    };
    // Settings::of reads the extension and the group back from this record, so both have to be set
    // before exportr6 runs.
    const auto store = [&] {
        folder.store();
        data.nat00000.set(Setting::exports, &ControlRecord::misc2, sel_ext);
        data.nat00000.set(Setting::exports, &ControlRecord::stat_group, sel_semes);
    };
    const auto run = [&] {
        // A refusal here ends the run before anything is stored.
        if (desk.refuses(check_organisation(data, sel_trog))) return;
        // An action of its own, so that the settings are kept however the run ends.
        if (desk.attempt(store)) validate_and_write(desk, data);
    };

    // clang-format off
    desk.show(Form{
        .caption = "Export Data",
        .body = {
            Group{"Files", {
                Line{Label{"Export Directory"}, folder.box().columns(36), folder.picker("...")},
                Line{Label{"Export file extension (3 chars)  - for Avetmiss output only"},
                     Box{sel_ext}.named("sel_ext").upper()},
            }},
            Group{"Collection", {
                Line{Label{"Statistical Group (1, 2, 3 , 4 or 5 for 'all' only)"},
                     Box{sel_semes}.named("sel_semes").digits().on_leave(leave_group)},
                Line{Label{"Training Organisation Identifier"}, Box{sel_trog}.named("sel_trog").locked()},
                Line{Label{"Reference year"}, Box{sel_year}.named("sel_year").locked()},
            }},
            Note{"If validation is unsuccessful, please correct errors and re-do the "
                 "[VETMISS Export and Error Log]"},
        },
        .buttons = {
            Button{"AVETMISS Export and Error Log"}.primary().on_click(run)
                .tip("Export the data based on the AVETMISS required format - with Validation and Error "
                     "display"),
            return_button(desk),
        },
    });
    // clang-format on
}

void view_exp(Desk& desk, Database& data) {
    const ErrorTables::Wording wording{
        .prefix = "val",
        .file_word = "file",
        .all_empty = "The System Integrity check was completed sucessful !!",
        .some_missing = "WARNING !!  The Export's System integrity check didn't perform or not sucessful !",
        .chosen_missing = "Please Process the VALIDATION first!! File didn't create"};
    const ErrorTables errors{desk, data, wording};
    // The view button reads this variable at the click and not when the form is built, so it opens
    // the option chosen by then.
    int fileselect = 1;

    // clang-format off
    desk.show(Form{
        .caption = "Select Error file for inspection",
        .body = {
            Label{"View the Error listings"},
            Summary{errors.summary()},
            Group{"", {errors.options(fileselect).named("fileselect")}},
        },
        .buttons = {Button{"View error "}.primary().on_click([&] { errors.view(fileselect); }),
                    return_button(desk).tip("Return to the Previous Screen")},
    });
    // clang-format on
}

}  // namespace quendra::exporting
