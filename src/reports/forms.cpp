// The Quality Reports and Standard Reports forms.
#include "reports/forms.h"

#include "reports/frame.h"
#include "shell/buttons.h"
#include "shell/folder_setting.h"

namespace quendra::reports {
namespace {

// Shows a form on which the user picks a report and an output folder, and starts the run. The two
// report forms share show and differ in the ReportForm they pass, whose offers pair a caption with
// a report's name. The callbacks in show work on its local collection, folder and selected number;
// view_report checks them, stores the folder and then calls run_report. The dump skips the form
// and goes straight to run_report.
struct Offer {
    std::string caption;
    std::string_view report;
};

/// All that the two forms differ in.
struct ReportForm {
    std::string caption;
    bool fills_screen;
    // Shown by view_report when the organisation, the year or the statistical group is blank.
    std::string_view invalid_setting;
    // The order here is the order on the screen, and the selected option's number leads back to
    // the entry.
    std::vector<Offer> offers;
};

// Keeps the order and number of the offers, on which the lookup by fileselect depends.
std::vector<std::string> captions_of(const std::vector<Offer>& offers) {
    std::vector<std::string> captions(offers.size());
    std::ranges::transform(offers, captions.begin(), &Offer::caption);
    return captions;
}

// The callbacks capture these locals by reference, so the locals must live until the form has
// closed; desk.show therefore has to be the last step.
void show(Desk& desk, Database& data, const ReportForm& form) {
    Collection shown = data.collection();
    FolderSetting folder{desk, data, Setting::reports};
    // Options are numbered from 1, so the first offer is selected at the start.
    int fileselect = 1;

    const auto check_organisation = [&] {
        // The focus may leave the box just when the organisation is filled in and has a row in
        // nat00010. Otherwise the user gets the message and stays.
        if (!shown.systrog.blank() && data.nat00010.by_trog.contains(shown.systrog)) return Focus::moves;
        desk.wait_for_key("Error ! You must specify the valid Training organisation");
        return Focus::stays;
    };
    const auto keep_folder = [&] {
        // Run puts the stored setting into upper case again before it resolves the folder, so both
        // sides agree on the form of the name.
        data.nat00000.set(Setting::reports, &ControlRecord::detail2, upper(folder.sel_dir));
    };
    const auto view_report = [&] {
        // The folder is tested before the collection, so when both are wrong the user hears of the
        // folder first. Either failure leaves the form open and stores nothing.
        if (!folder.existing()) {
            return desk.wait_for_key("Error ! No such directory, please use Window Explorer to create it");
        }
        if (shown.systrog.blank() || shown.ref_yr.blank() || shown.stat_group.blank()) {
            return desk.wait_for_key(form.invalid_setting);
        }
        // An action of its own, so that the folder is kept whatever becomes of the report.
        if (!desk.attempt([&] { folder.store(); })) return;
        // Option 3 takes offers.at(2), which is "qa_empas" on the quality form. A number outside
        // the list throws instead of reading past its end. The time is taken at the click, so each
        // run of a dated spreadsheet gets a name of that moment.
        run_report(desk, data, report_named(form.offers.at(fileselect - 1).report), now());
    };

    // clang-format off
    desk.show(Form{
        .caption = form.caption,
        .body = {
            Group{"Current collection", {
                Line{Label{"Training Organisation Id"},
                     Box{shown.systrog}.named("sel_trog").read_only().on_leave(check_organisation)},
                Line{Label{"Reference year"}, Box{shown.ref_yr}.named("sel_year").locked()},
                Line{Label{"Statistical group"}, Box{shown.stat_group}.named("sel_opt").locked()},
                Line{Label{"Directory (output  to)"}, folder.box().on_leave(keep_folder),
                     folder.picker("...")},
            }},
            Group{"Report", {Options{fileselect, captions_of(form.offers)}.named("fileselect")}},
        },
        .buttons = {
            Button{"View Report"}.tip("Generate the associated report").primary().on_click(view_report),
            return_button(desk).tip("Return to the previous screen").insistent(),
        },
        .fills_screen = form.fills_screen,
        .close_box = false,
    });
    // clang-format on
}

}  // namespace

// Each name must be one that report_named can find. An offer can be moved or inserted freely,
// since its caption and name travel together and no number is tied to it.
void qareport(Desk& desk, Database& data) {
    // clang-format off
    show(desk, data, {
        .caption = "Quality Reports",
        .fills_screen = true,
        .invalid_setting = "Error ! Invalid setting for Trog/Reference year/Statistical group",
        .offers = {
            {"Exception vet_flag report", "qa_acfen"},
            {"Invalid students postcode/suburb combination", "qa_pcs1"},
            {"Labour Force Status, age and atschool status report", "qa_empas"},
            {"Age exception report -- outside [15..85] range", "qa_exage"},
            {"Invalid outcome report", "qa_outc"},
            {"Invalid  concession / fee_type report", "qa_fee"},
            {"Invalid postal postcode/suburb combination", "qa_pcs2"},
            {"Invalid continous outcome report", "qa_cont"},
            {"Classes without enrolment", "qa_class"},
            {"Class nominal hours vs schedule hours", "qa_hrs"},
            {"Government funded hobby program", "qa_vaf"},
            {"Indigenous and not born in Australia", "qa_atsi"},
        },
    });
    // clang-format on
}

// Uses the same checks and buttons as the quality form, but does not fill the screen. The names do
// not follow the order of the list, so an option's number says nothing about the report's.
void streport(Desk& desk, Database& data) {
    // clang-format off
    show(desk, data, {
        .caption = "Standard Reports",
        .fills_screen = false,
        .invalid_setting = "Error ! Invalid setting for Trog/Reference year/ Statistical group",
        .offers = {
            {"Funding source across ACE programs", "st_rpt1"},
            {"Performance report", "st_rpt12"},
            {"Activity by Postcode", "st_rpt09"},
            {"Activity by Age groups", "st_rpt10"},
            {"Activity by SLA, LGA and SSD groups", "st_rpt11"},
            {"Class summary ", "st_rpt2"},
            {"Module summary", "st_rpt3"},
            {"Course summary", "st_rpt41"},
            {"Award completed ( all )", "st_rpt5"},
            {"Award completed ( current )", "st_rpt6"},
            {"Local  funding summary", "st_rpt8"},
            {"Qualification/Course completions", "st_rpt13"},
            {"UoC/Module completions", "st_rpt14"},
        },
    });
    // clang-format on
}

// None of view_report's checks are made here, so a folder that is missing comes to light inside
// run_report.
void mrg120(Desk& desk, Database& data) {
    run_report(desk, data, report_named("mrg120"), now());
}

}  // namespace quendra::reports
