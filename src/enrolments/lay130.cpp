// The award template form.
#include "enrolments/completion_year.h"
#include "enrolments/forms.h"
#include "enrolments/template_controls.h"

namespace quendra::enrolments {

// Lets the user edit the default completion year and issue flag for new awards, and switch the
// template on or off. The boxes write into a local copy of the control record, and save is what
// puts that copy back into the table. A check that refuses a value also clears its box.
void lay130(Desk& desk, Database& data) {
    ControlRecord record = data.nat00000[Setting::award_template];
    Text<4>& year = record.ref_year;
    Text<1>& issue_flag = record.stat_group;
    Logical on = record.misc1.starts_with("Y");

    const auto refuse = [&](TextRef box, const char* text, const char* title) {
        desk.tell(error(text, title));
        box.clear();
    };
    const auto check_year = [&] {
        // Blank passes, so the template can be on without a default year.
        if (year.blank()) return;
        if (!year.all_digits()) {
            refuse(year, "Invalid digits !!", "Error  (004) !! Completed Year");
        } else if (!is_reportable(year, data.collection())) {
            refuse(year, "Invalid !! more than 10 years or after the collection year",
                   "Error (008) !! Completed Year");
        }
    };
    const auto check_flag = [&] {
        if (issue_flag.one_of("Y", "N", "")) return;
        refuse(issue_flag, "Invalid code, should be Y/N or Blank", "Error (002) !! Issue flag");
    };
    const auto save = [&] {
        // The boxes run their checks on a click or on leaving, so both run again here. A refused
        // value has been cleared by then and is stored as blank.
        check_year();
        check_flag();
        // The switch is held apart from the record, so it must be written back before the update.
        record.misc1 = on ? "Y" : "N";
        data.nat00000.update(data.nat00000[Setting::award_template], record);
        desk.notice("Existing Course qualification award template is being updated ");
    };

    // clang-format off
    desk.show(Form{
        .caption = "Standard Template for Award Completed entry",
        .body = {
            Line{template_switch(on).named("template")},
            Group{"Default values", {
                Line{Label{"Award completed Year  (4 digit year)"},
                     Box{year}.named("compl_year").upper().on_click(check_year)},
                Line{Label{"Issue flag (Y or N)"},
                     Box{issue_flag}.named("issue_flag").upper().on_leave(check_flag)},
            }},
        },
        .buttons = template_buttons(desk, save),
    });
    // clang-format on
}

}  // namespace quendra::enrolments
