// A report's run, from the form to the files.
#include "reports/frame.h"

#include "platform/new_file.h"
#include "reports/forms.h"
#include "small_collection.h"
#include "support/files.h"
#include "support/outside_readers.h"
#include "support/scripted_user.h"
#include "table/dbf.h"

namespace quendra::reports {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* no_directory = "No such Directory !! please press Enter to terminate !";

/// The listing as the outside readers give a file of it.
Cells cells_of(const Listing& listing) {
    // Row 0 takes the column names, hence one row more than the listing has.
    Cells cells(1 + listing.size());
    for (const Column& column : listing.columns) {
        cells[0].push_back(column.name);
        for (std::size_t row = 0; row < listing.size(); ++row) {
            std::string cell{column.shown(listing.rows[row])};
            // The outside readers give a whole number without its fraction, so "50.0" is compared
            // as "50".
            if (column.decimals > 0 && cell.ends_with(".0")) cell.resize(cell.size() - 2);
            // The sign tells a number from a text with the same digits, so a column of the wrong
            // type is noticed.
            cells[1 + row].push_back(column.type == ColumnType::number ? '#' + cell : cell);
        }
    }
    return cells;
}

// Each test scripts the answers of the user first and then runs the report, because the windows
// open during the run.
struct Reporting : UserTest {
    // A report writes into a folder that is there already, so it has to be made before the first
    // run.
    Reporting() { make_folder(output); }

    /// Returns the wait windows that it showed.
    std::vector<std::string> run(std::string_view name, Moment start = {2010, 3, 5, 9, 4, 7}) {
        // Notices of an earlier run go first, so the result holds those of this run.
        user.notices.clear();
        // The moment is passed in, which makes the clock part of file names predictable.
        user.run([&](Desk& desk, Database&) { run_report(desk, data, report_named(name), start); });
        return user.notices;
    }
    void set_folder(std::string_view setting) {
        data.nat00000.set(Setting::reports, &ControlRecord::detail2, setting);
    }
    // Read from the file and not from the open table, so a setting that was changed but not saved
    // would show. Blanks at the front are kept.
    std::string stored_folder() const { return std::string{trim_right(on_disk(data.nat00000)[4].detail2)}; }

    const Path output = folder / "REPORTS";
};

TEST_F(Reporting, EverySpreadsheetHoldsWhatWasShownAndIsWrittenAfterwards) {
    fill_small_collection(*this);
    for (const Report& report : all_reports()) {
        SCOPED_TRACE(report.name);
        Cells shown;
        // The handler runs while the report's window is open. It copies the rows for the later
        // comparison and checks that no spreadsheet exists until the window is closed.
        user.will([&](OpenForm& window) {
            shown = cells_of(window.grid().rows());
            EXPECT_THAT(files_in(output, "", ".XLS"), IsEmpty());
            window.click("Close");
        });
        run(report.name);
        const auto written = files_in(output, "", ".XLS");
        ASSERT_EQ(written.size(), 1U);
        EXPECT_EQ(read_xls_outside(written[0]), shown);
        // The next report must find the folder without spreadsheets, as both the check in the
        // window and the count of one depend on it.
        data.disk().remove(written[0]);
    }
}

TEST_F(Reporting, StandardReportsAreNamedByTheClockAndQualityChecksReplaceTheirFile) {
    // A class without enrolments gives qa_class its one row; the reference is kept to mark the
    // class later.
    const Class& idle = add(Class{.class_ = "K1"});
    // Five runs leave four files, as the second run at nine has the same name as the first. Hour 0
    // is written as 12 AM, 12 as 12 PM and 23 as 11 PM.
    for (const int hour : {0, 9, 9, 12, 23}) {
        user.will_cancel();
        run("st_rpt2", {2010, 3, 5, hour, 4, 7});
    }
    user.will_cancel();
    run("qa_class");
    user.will_cancel();
    run("st_rpt09");
    EXPECT_THAT(names_in(output),
                ElementsAre("Activity by Postcode - ST_RPT09.DBF", "Quality - Classes without enrolments.XLS",
                            "Quendra- Activity by postcode 05-03-2010 09-04-07 AM.XLS",
                            "Quendra- Class summary 05-03-2010 09-04-07 AM.XLS",
                            "Quendra- Class summary 05-03-2010 11-04-07 PM.XLS",
                            "Quendra- Class summary 05-03-2010 12-04-07 AM.XLS",
                            "Quendra- Class summary 05-03-2010 12-04-07 PM.XLS", "TEMP.DBF"));
    // Row 0 of the reader's result has the column names, so the first class is at 1.
    EXPECT_EQ(read_dbf_outside(output / "TEMP.DBF").at(1).at(0), "K1");

    // Once the class is marked, qa_class has nothing to report. Its earlier spreadsheet must go as
    // well, or it would pass for the present state, and TEMP.DBF is left with its column names
    // alone.
    data.nat00070.mark(idle);
    EXPECT_THAT(run("qa_class"),
                ElementsAre(EndsWith("QA_CLASS "),
                            "All the defined Class do have Enrolment ! press [Enter] to continue"));
    EXPECT_THAT(files_in(output, "Quality", ""), IsEmpty());
    EXPECT_EQ(read_dbf_outside(output / "TEMP.DBF").size(), 1U);
}

TEST_F(Reporting, AnEmptyResult) {
    EXPECT_THAT(run("st_rpt5"), ElementsAre(EndsWith("ST_RPT5"), "No data being reported !! "));
    EXPECT_THAT(run("qa_comm"),
                ElementsAre(EndsWith("QA_COMM"), "NO DATA WITH COMMENCE=2 ", EndsWith("coninue")));
    // These reports leave TEMP.DBF behind when they find nothing; st_rpt13 leaves the folder
    // empty.
    EXPECT_THAT(names_in(output), ElementsAre("TEMP.DBF"));
    EXPECT_THAT(run("st_rpt13"), ElementsAre(EndsWith("ST_RPT13 "), "Error !! No data being reported "));
    EXPECT_THAT(names_in(output), IsEmpty());

    // The dump opens its window and writes its file even without rows, which leaves the line of
    // column names.
    user.will_cancel();
    user.run(mrg120);
    EXPECT_EQ(read_xls_outside(files_in(output, "Quendra- ENROLMENT DUMP ", ".XLS").at(0)).size(), 1U);
}

TEST_F(Reporting, AnEnrolmentWithoutItsClassIsNamed) {
    // No class GONE exists. The report names it and goes on to its closing message instead of
    // stopping there.
    add(Enrolment{.class_ = "GONE"});
    EXPECT_THAT(run("qa_vaf"), ElementsAre(EndsWith("QA_VAF"), "Error ! Undefined Class, GONE",
                                           HasSubstr("No Government funded hobby program")));
}

TEST_F(Reporting, ABadFolderIsFoundWhenAReportFirstWritesThere) {
    fill_small_collection(*this);
    // Three ways for a setting to fail: no such folder, a blank, and the name of a file where a
    // folder is needed.
    for (const char* setting : {"MISSING", "", "nat00000.dbf"}) {
        SCOPED_TRACE(setting);
        set_folder(setting);
        // How much the user sees before the message depends on when a report first writes to the
        // folder. st_rpt2 and qa_pcs1 stop before their wait window, qa_outc after it, and the two
        // below once their rows have been shown.
        EXPECT_THAT(run("st_rpt2"), ElementsAre(no_directory));
        EXPECT_THAT(run("qa_pcs1"), ElementsAre(no_directory));
        EXPECT_THAT(run("qa_outc"), ElementsAre(EndsWith("QA_OUTC"), no_directory));
        for (const char* shown_first : {"st_rpt41", "mrg120"}) {
            user.will_cancel();
            EXPECT_THAT(run(shown_first), ElementsAre(HasSubstr("Please Wait"), no_directory));
        }
        // Nine is the number of rows in the dump of the small collection. They are in the working
        // folder, which the bad setting does not affect.
        EXPECT_EQ(read_dbf(data.disk(), folder / "TMP.DBF").size(), 9U);
    }
}

TEST_F(Reporting, ADamagedTableIsNotTakenForABadFolder) {
    // The folder is good here and the enrolments are not, so the failure has to be told as a
    // damaged table and not with the message about the directory.
    write_file(data.disk(), data.nat00120.path(), "rubbish");
    EXPECT_THAT(run("st_rpt2"), ElementsAre(EndsWith("ST_RPT2 ")));
    EXPECT_THAT(user.take_failure(), HasSubstr("the table is damaged"));
}

TEST_F(Reporting, ACountThatOutgrowsItsColumnWidensIt) {
    // The classes 0 to 999 have one enrolment each and no local fund, so they fall into one row
    // that counts 1000 classes.
    for (int number = 0; number < 1000; ++number) add(Enrolment{.class_ = std::to_string(number)});
    user.will_cancel();
    run("st_rpt8");
    EXPECT_THAT(read_dbf_outside(output / "TEMP.DBF").at(1),
                ElementsAre("1234", "", "(blank)", "#1000", "#1000", "#0"));
    const Layout written = read_dbf_header(data.disk(), output / "TEMP.DBF").layout;
    // A count of 1000 needs four digits, and the column has to give them. Column n has room with
    // its seven.
    EXPECT_EQ(written.at("ttl_class").width, 4U);
    EXPECT_EQ(written.at("n").width, 7U);
}

TEST_F(Reporting, TheFormKeepsTheFolderAndRunsTheChosenReport) {
    user.open(streport, [&](OpenForm& form) {
        // Leaving the field stores the setting in capitals with its blank in front. By the second
        // View Report that blank is gone.
        form.enter("sel_dir", " out");
        EXPECT_EQ(stored_folder(), " OUT");
        form.click("View Report");
        EXPECT_EQ(user.last_notice(), "Error ! No such directory, please use Window Explorer to create it");

        // The folder is made in small letters while the setting is in capitals, so the report has
        // to find it in any case.
        make_folder(folder / "out");
        // A folder picker closed without a choice must leave the setting as it was.
        user.will_pick_folder(std::nullopt);
        form.click("...");
        form.choose("fileselect", "Performance report");
        user.will_cancel();
        form.click("View Report");
        EXPECT_EQ(stored_folder(), "OUT");
        EXPECT_EQ(files_in(folder / "out", "Quendra- Performance report ", ".XLS").size(), 1U);

        // This folder does not exist, yet Return closes the form and stores the name, as the check
        // after the form shows.
        form.type("sel_dir", "elsewhere");
        form.click("Return");
        EXPECT_TRUE(form.closed());
    });
    EXPECT_EQ(stored_folder(), "ELSEWHERE");
}

TEST_F(Reporting, ABlankOrganisationRefusesEverythingButReturn) {
    // The blank has to be stored before the form opens, for the form to start with it.
    data.nat00000.set(Setting::collection, &ControlRecord::trog, "");
    user.open(qareport, [&](OpenForm& form) {
        form.click("View Report");
        EXPECT_THAT(user.notices,
                    ElementsAre("Error ! Invalid setting for Trog/Reference year/Statistical group"));

        // Moving on from the blank field is refused and the focus stays there. Return must work
        // all the same, or the user could not get out.
        form.screen.go_to(*form.screen.find("sel_trog"));
        form.tab();
        EXPECT_EQ(user.last_notice(), "Error ! You must specify the valid Training organisation");
        EXPECT_EQ(form.focus(), "sel_trog");
        form.click("Return");
        EXPECT_TRUE(form.closed());
    });
}

}  // namespace
}  // namespace quendra::reports
