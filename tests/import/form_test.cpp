// The Import form, and its error viewer and editor.
#include "import/forms.h"
#include "import/imports.h"

namespace quendra::importing {
namespace {

// Swap Client Name, Edit data and Re-validation share this text; View error has a wording of its
// own.
constexpr char not_staged[] = "Please Process the Temporary Import job !! File didn't create";

struct ImportForm : ImportTest {
    /// The completion is of a client who is not in the files.
    ImportForm() {
        write("NAT00030", line({{1, "C1"}, {117, "521"}, {130, "Y"}}));
        write("NAT00080", line({{1, "1"}, {11, "ANN, ONE"}}));
        // No file of classes is written. The class row that a later test edits comes from the
        // import of this enrolment.
        write("NAT00120", line({{1, "MAIN"}, {11, "1"}, {21, "M1"}}));
        write("NAT00130", line({{1, "0000001234C1"}, {21, "7"}, {31, "2010Y"}}));
    }

    void edit(OpenForm& viewer, std::string_view file, std::string_view column, std::string_view value) {
        viewer.choose("edited", file);
        // What happens in the editor has to be registered before the click, because the click
        // opens it.
        user.will([&](OpenForm& editor) { editor.edit(0, column, value); });
        viewer.click("Edit data");
    }
};

TEST_F(ImportForm, TheFirstStepStoresTheSettingsAndRunsTheChosenKind) {
    user.open(import_, [&](OpenForm& form) {
        form.enter("sel_dir", "elsewhere");
        form.enter("sel_ext", "dat");
        // The run fails at the first file, but the directory and extension are stored all the
        // same, as the last expectation shows.
        form.click("Temporary import");
        EXPECT_EQ(user.last_message(),
                  "Data missing or Invalid Directory specified ! ELSEWHERE\\NAT00010.DAT");

        // For tables the file names are fixed: the extension dat is still entered, yet
        // QND00010.DBF is looked for.
        form.choose("kind", "Import Quendra Release 5 database files (dbf) to Quendra6");
        form.click("Temporary import");
        EXPECT_EQ(user.last_message(),
                  "Data missing or Invalid Directory specified ! ELSEWHERE\\QND00010.DBF");

        // Return must close the form without storing this. The notices are cleared so that just
        // those of Return would count.
        form.enter("sel_dir", "not stored");
        user.notices.clear();
        form.click("Return");
        EXPECT_TRUE(form.closed());
        EXPECT_THAT(user.notices, IsEmpty());
    });
    EXPECT_EQ(rows("nat00000", {"detail2", "misc2", "ref_year"})[3], "ELSEWHERE|DAT|2010");
}

TEST_F(ImportForm, NothingCanBeDoneBeforeTheFirstStep) {
    user.open(import_, [&](OpenForm& form) {
        form.click("Swap Client Name");
        EXPECT_EQ(user.last_message(), not_staged);
        form.click("Confirm Import");
        EXPECT_EQ(user.last_message(), "Data missing  !! IME00010.DBF");
        user.will([&](OpenForm& viewer) {
            EXPECT_TRUE(viewer.shows(
                "WARNING !!  The Import and System integrity check didn't perform or not sucessful !"));
            viewer.click("View error ");
            EXPECT_EQ(user.last_message(), "Please Process the Temporary Import !! File didn't create");
            for (const char* button : {"Edit data", "Re-validation"}) {
                viewer.click(button);
                EXPECT_EQ(user.last_message(), not_staged);
            }
        });
        form.click("View / Edit Error(s)");
    });
}

TEST_F(ImportForm, TextFilesAreConfirmedAsSuchWhicheverKindIsChosen) {
    // What an earlier import of a previous installation's tables left behind.
    Table<ClientComments>& comments = data.work_table<ClientComments>("ime00081");
    comments.clear();
    // If the confirmation went by the kind chosen on the form, DEAF would arrive in nat00081.
    comments.append({systrog + "1", "DEAF"});
    data.commit();
    write("NAT00130", line({{1, "0000001234C1"}, {21, "1"}, {31, "2010Y"}}));
    user.open(import_, [&](OpenForm& form) { form.click("Temporary import"); });
    // The year changes between import and confirmation. A completion from text files takes the
    // year in force when it is confirmed, so 2011 is expected.
    data.nat00000.set(Setting::collection, &ControlRecord::ref_year, "2011");
    user.open(import_, [&](OpenForm& form) {
        form.choose("kind", "Import Quendra Release 5 database files (dbf) to Quendra6");
        form.click("Confirm Import");
        EXPECT_EQ(user.last_message(), "Update to the existing NAT file successfully !");
    });
    EXPECT_THAT(rows("nat00130", {"client", "report_in"}), ElementsAre("1|2011"));
    EXPECT_THAT(rows("nat00081", {"comment1"}), IsEmpty());
}

TEST_F(ImportForm, WhatIsSwappedAndCorrectedIsWhatIsConfirmed) {
    // Set to another value, so that the NAT expected at the end must come from the steps below.
    data.nat00000.set(Setting::collection, &ControlRecord::misc2, "ALL");
    user.open(import_, [&](OpenForm& form) {
        form.click("Temporary import");
        // ANN, ONE was read as surname and first name. Swapping gives ONE and ANN, and the new
        // surname also reaches the enrolment.
        form.click("Swap Client Name");
        EXPECT_EQ(user.last_notice(), "Surname and Firstname swapping completed !");

        user.will([&](OpenForm& viewer) {
            EXPECT_TRUE(
                viewer.shows("ERROR / WARNING :  / Trog / Course / Client / Enrolment / Award / Class "));
            viewer.choose("viewed", "Award completed file");
            // Each click on View error uses the answer registered just before it, so the two error
            // lists are checked in turn.
            user.will([&](OpenForm& errors) {
                EXPECT_THAT(errors.column("remarks"),
                            ElementsAre("This information should not be Awarded", "Invalid CLIENT"));
            });
            viewer.click("View error ");
            viewer.choose("viewed", "Enrolment file");
            user.will([&](OpenForm& errors) {
                const std::vector<std::string> headings = errors.headings();
                // Ends the check here if there are fewer columns, since begin() + 6 would then
                // reach past the end.
                ASSERT_GE(headings.size(), 6U);
                EXPECT_THAT(std::vector(headings.begin(), headings.begin() + 6),
                            ElementsAre("surname", "firstname", "client", "class", "remarks", "dsi"));
            });
            viewer.click("View error ");

            // Client 1 exists, so Award disappears from the summary after Re-validation. K1 goes
            // into both the class and the enrolment, because the enrolment refers to its class.
            edit(viewer, "Award completed file", "client", "1");
            edit(viewer, "Class file", "class", "K1");
            edit(viewer, "Enrolment file", "class", "K1");
            viewer.click("Re-validation");
            // The remaining warnings do not stop the confirmation.
            EXPECT_TRUE(viewer.shows("ERROR / WARNING :  / Trog / Course / Client / Enrolment / Class "));
        });
        form.click("View / Edit Error(s)");
        form.click("Confirm Import");
        form.click("Return");
    });
    EXPECT_THAT(rows("nat00080", {"surname", "firstname"}), ElementsAre("ONE|ANN"));
    // The key follows the edited class: 1234 padded to ten characters, the year 2010, the group 1,
    // then K1.
    EXPECT_THAT(rows("nat00070", {"class", "class_key"}), ElementsAre("K1|1234      20101K1"));
    EXPECT_THAT(rows("nat00120", {"surname", "class_key"}), ElementsAre("ONE|1234      20101K1"));
    EXPECT_THAT(rows("nat00130", {"client", "trogclient"}), ElementsAre("1|1234      1"));
    EXPECT_EQ(rows("nat00000", {"misc2"}).front(), "NAT");
}

}  // namespace
}  // namespace quendra::importing
