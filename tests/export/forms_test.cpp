// The Export form and its error viewer.
#include "export/forms.h"

#include "clean_collection.h"
#include "support/files.h"
#include "support/scripted_user.h"

namespace quendra::exporting {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the export form and its error viewer with a scripted user on the clean collection. A run of
// the export stores its settings, writes the NAT files and then opens the viewer on the findings,
// so what the viewer should do is queued before the button is clicked. Tests that look at the
// viewer alone call validate and commit first, because it reads the error tables from the folder.
constexpr const char* go = "AVETMISS Export and Error Log";

struct ExportForm : CleanCollection {
    // The base class has filled the tables by the time the user is built on them.
    ScriptedUser user{data};

    // Reads the second control row from disk, where the form keeps its choices from one run to the
    // next.
    ControlRecord settings() const { return on_disk(data.nat00000)[1]; }
};

TEST_F(ExportForm, WritesTheFilesWhateverTheFindingsAndThenShowsThem) {
    // With misc2 empty the form has to fall back on TXT.
    set_export(&ControlRecord::misc2, "");
    user.open(export_, [&](OpenForm& form) {
        EXPECT_EQ(form.value("sel_ext"), "TXT");
        user.will([&](OpenForm& viewer) {
            EXPECT_EQ(user.last_message(), "NAT files created (please check the Validation Error listing)");
            EXPECT_TRUE(viewer.shows("The System Integrity check was completed sucessful !!"));
            viewer.click("Return");
        });
        form.click(go);

        // One fault in a class and one in an award, so the viewer's heading must name those two
        // files and no others.
        data.nat00070.set(data.nat00070.at(0), &Class::classname, "");
        data.nat00130.set(data.nat00130.at(0), &Completion::issue_flag, "");
        form.enter("sel_ext", "dat");
        user.will([&](OpenForm& viewer) {
            EXPECT_TRUE(viewer.shows("ERROR / WARNING :  / Award / Class "));
            viewer.choose("fileselect", "Class file");
            user.will([](OpenForm& list) {
                EXPECT_THAT(list.column("remarks"), ElementsAre("CLASS NAME is Blank"));
            });
            viewer.click("View error ");
        });
        form.click(go);
        EXPECT_FALSE(form.closed());
    });
    // Findings do not stop the export, so all ten files are there. The extension was typed as dat
    // and is written in capitals.
    EXPECT_EQ(files_in(export_folder, "NAT", ".DAT").size(), 10);
}

// The three runs stop at different checks. The first two have stored the new setting by then, but
// the third, which finds no TROG, has not, so NOWHERE is still there after export was typed.
TEST_F(ExportForm, ARunThatStopsKeepsTheSettingsAndOpensNoViewer) {
    user.open(export_, [&](OpenForm& form) {
        form.enter("sel_semes", "6");
        EXPECT_EQ(user.last_message(), "The value should be 1, 2, 3, 4 or 5 (for all)");
        EXPECT_EQ(form.focus(), "sel_semes");

        form.enter("sel_semes", "2");
        form.click(go);
        EXPECT_EQ(user.last_message(), "The current collection consists no class enrolment !!");
        EXPECT_EQ(settings().stat_group, "2");

        // Back to 1, so that the run gets past the check for enrolments and reaches the one for
        // the directory.
        form.enter("sel_semes", "1");
        form.enter("sel_dir", "nowhere");
        form.click(go);
        EXPECT_EQ(user.last_notice(), "Export Fail ! No such Directory !! please press Enter to terminate !");
        EXPECT_EQ(settings().detail2, "NOWHERE");

        // Marks the only organisation row as deleted, which leaves the export without its TROG.
        data.nat00010.mark(data.nat00010.at(0));
        form.enter("sel_dir", "export");
        form.click(go);
        EXPECT_EQ(user.last_message(), "The TROG must be the same as in the Trog file (NAT00010)");
        EXPECT_EQ(settings().detail2, "NOWHERE");
    });
    EXPECT_THAT(names_in(export_folder), IsEmpty());
}

TEST_F(ExportForm, EachErrorTableShowsTheRemarksBesideWhatSaysWhichRowWasChecked) {
    const struct {
        const char* file;
        // The headings expected first, in order, up to the column after remarks. The total beside
        // them catches a column that was lost or added further on.
        std::vector<std::string> leading;
        std::size_t columns;
    } tables[] = {
        {"Training Organisation file", {"trog", "trog_name", "remarks", "trog_sname"}, 14},
        {"Training Provider Location file", {"trog", "tpl", "tpl_name", "remarks", "postcode"}, 10},
        {"Course file", {"course", "coursename", "remarks", "curr_hr"}, 10},
        {"Module / Unit of Compentency file", {"module", "modulename", "remarks", "m_u_flag"}, 9},
        {"Client file", {"client", "surname", "firstname", "remarks", "hsl"}, 20},
        {"Client's Disability file", {"client", "remarks"}, 2},
        {"Client's prior education achievement file", {"client", "remarks"}, 2},
        {"Award completed file", {"course", "client", "surname", "firstname", "remarks", "compl_year"}, 7},
        {"Class file", {"class", "classname", "remarks", "tpl"}, 12},
    };
    // Clean rows are enough here: the error tables are written without findings too, and only
    // their headings are compared.
    validate();
    data.commit();
    user.open(view_exp, [&](OpenForm& viewer) {
        for (const auto& table : tables) {
            viewer.choose("fileselect", table.file);
            user.will([&](OpenForm& list) {
                const std::vector<std::string> headings = list.headings();
                // The size is asserted first, because the next check takes as many headings as
                // leading has without looking for the end.
                ASSERT_EQ(headings.size(), table.columns) << table.file;
                EXPECT_EQ(std::vector(headings.begin(), headings.begin() + table.leading.size()),
                          table.leading)
                    << table.file;
            });
            viewer.click("View error ");
        }
        // The other columns follow in the table's order.
        viewer.choose("fileselect", "Enrolment file");
        user.will([](OpenForm& list) {
            EXPECT_THAT(
                list.headings(),
                ElementsAre("surname", "firstname", "client", "class", "remarks", "dsi", "outcome", "sch_hr",
                            "commence", "st_fund", "fee_type", "enrl_start", "enrl_end", "pr_outcome",
                            "local_fund", "contractid", "client_app", "st_reason", "vetis", "pci", "pcsi",
                            "hourattend", "crscomm", "eligexem", "vetfeeh", "anzsic"));
        });
        viewer.click("View error ");
    });
}

TEST_F(ExportForm, TheViewerSaysWhenATableIsMissing) {
    validate();
    data.commit();
    // Removes one table after the commit. The viewer has to warn as it opens and again when that
    // file is chosen.
    real_disk().remove(folder / "val00030.dbf");
    user.open(view_exp, [&](OpenForm& viewer) {
        EXPECT_TRUE(viewer.shows(
            "WARNING !!  The Export's System integrity check didn't perform or not sucessful !"));
        viewer.choose("fileselect", "Course file");
        viewer.click("View error ");
        EXPECT_EQ(user.last_message(), "Please Process the VALIDATION first!! File didn't create");
    });
}

}  // namespace
}  // namespace quendra::exporting
