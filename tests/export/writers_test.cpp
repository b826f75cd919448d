// The files that the writers leave in the export folder.
#include "export/writers.h"

#include "clean_collection.h"
#include "platform/new_file.h"
#include "support/files.h"

namespace quendra::exporting {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The expected lines are built from fixed widths, so a field that is too short or too long shifts
// everything after it and fails the comparison.
constexpr auto pad = padded;
const std::string end = "\r\n";

// The writers work from the extract that validation leaves, so run() validates before it calls
// one. A test that changes data must do so before run(), or validate again.
class ExportWriters : public CleanCollection {
protected:
    ExportWriters() { data.nat00000.set(Setting::work_area, &ControlRecord::detail2, "Quendra V6"); }

    Ending run(Ending (*writer)(Database&) = exportr6) {
        validate();
        return writer(data);
    }
    // Reads the raw bytes, so line ends and single-byte accented letters are part of each
    // comparison.
    std::string file(const std::string& name) { return real_disk().read_all(export_folder / name); }
    /// These columns, counted from 1, of each line.
    std::vector<std::string> columns(const std::string& name, std::size_t first, std::size_t last) {
        // Both bounds are included: columns 11 to 72 become substr(10, 62). A line shorter than
        // first - 1 makes substr throw, and the carriage return stays at the end of the line
        // because getline removes just the line feed.
        std::vector<std::string> texts;
        std::istringstream lines{file(name)};
        for (std::string line; std::getline(lines, line);)
            texts.push_back(line.substr(first - 1, last - first + 1));
        return texts;
    }
    // Copies the fixture's enrolment, so whatever is not passed here, hours and dates included, is
    // the same for each client.
    void enrol(const char* id, const char* code, const char* outcome = "20") {
        add_like(enrolment, [&](auto& e) { e.client = id, e.class_ = code, e.outcome = outcome; });
    }

    // What the releases have in common.
    const std::string contact = "61" + pad("1 HIGH ST", 100) + pad("MELBOURNE", 50) + "300002" +
                                pad("PAT LEE", 60) + pad("9000 0001", 20) + pad("9000 0002", 20) +
                                pad("pat@tc.example", 80);
    // The organisation code is filled with zeros to ten digits here, while the activity files
    // write it as "1234" followed by six spaces.
    const std::string campus =
        "0000001234MAIN      " + pad("MAIN CAMPUS", 100) + "305302" + pad("CARLTON", 50);
    const std::string business = "BSB20107  " + pad("BUSINESS II", 100) +
                                 "0350"
                                 "11"
                                 "521"
                                 "0101";
    const std::string unit = "CBSBWOR202A  " + pad("ORGANISE WORK", 100) + "010101Y0020";
    // The literal is split after \xC9 because a hex escape takes in every hex digit that follows,
    // and E is one. The accented letter is a single byte, so it fills one of the 60 columns.
    const std::string person = "7         " +
                               pad("O'NEIL, REN\xC9"
                                   "E",
                                   60) +
                               "121998F150319803053"
                               "47101011101YYN2";
    // Columns 1 to 42 hold location, client, module and course, 43 to 58 the two dates, 61 and 62
    // the outcome, 63 to 66 the hours, and the contract starts at 70. The merging test below reads
    // columns by these positions.
    const std::string activity =
        "MAIN      7         BSBWOR202A  BSB20107  0102201030062010"
        "10200020113" +
        pad("", 20);
};

// Ten NAT files and three activity files make thirteen.
TEST_F(ExportWriters, WriteAllThirteenFilesToTheByte) {
    // The old file differs in case from the name that is written. It must be replaced, since a
    // second file beside it would make fourteen, and none of its text may survive.
    write_file(real_disk(), export_folder / "nat00120.txt", "old");
    const Ending ending = run();
    EXPECT_EQ(ending.ctl, "P");
    EXPECT_EQ(ending.title, "Export data to the AVETMISS sucessfully !");

    EXPECT_THAT(names_in(export_folder), SizeIs(13));
    EXPECT_EQ(file("NAT00010.TXT"),
              "0000001234" + pad("TEST COLLEGE", 100) + contact + "Quendra Ver 6.0.0   " + end);
    EXPECT_EQ(file("NAT00020.TXT"), campus + "11014601" + end);
    EXPECT_EQ(file("NAT00030.TXT"), business + "111111Y" + end);
    EXPECT_EQ(file("NAT00060.TXT"), unit + end);
    EXPECT_EQ(file("NAT00080.TXT"), person + pad("CARLTON", 50) + "123456789" + end);
    EXPECT_EQ(file("NAT00085.TXT"), "7         MS  " +
                                        pad("REN\xC9"
                                            "E",
                                            40) +
                                        pad("O'NEIL", 40) + pad("PO BOX 9", 100) + pad("MELBOURNE", 50) +
                                        "300102" + pad("9111 1111", 20) + pad("9222 2222", 20) +
                                        pad("0400 000 000", 20) + pad("renee@x.example", 80) + end);
    // A client gets one line per code, so client 7 fills two lines here and two in the next file.
    EXPECT_EQ(file("NAT00090.TXT"), "7         12\r\n7         17\r\n");
    EXPECT_EQ(file("NAT00100.TXT"), "7         008\r\n7         521\r\n");
    EXPECT_EQ(file("NAT00120.TXT"), activity + "01NA01P  0137ZPCI-1       S01001815012010NN80" + end);
    EXPECT_EQ(file("NAT00130.TXT"), "0000001234BSB20107  7         2010Y" + end);
    EXPECT_EQ(file("Organisation details.txt"), "1234      " + pad("TEST COLLEGE", 100) + "N2010" + end);
    EXPECT_EQ(file("Qualifications Activity.txt"),
              "1234      2010BSB20107  " + pad("BUSINESS II", 100) + "VIC 000001000001" + end);
    EXPECT_EQ(file("Units & Modules Activity.txt"),
              "1234      2010BSBWOR202A  " + pad("ORGANISE WORK", 100) + "VIC 000001000001" + end);
    // Filling with zeros is left to the writer: the extract still holds the code as "1234".
    EXPECT_THAT(stored("tmp00020", "trog"), ElementsAre("1234"));
}

// The two releases share the beginnings of their lines and differ in the tails. NAT00080 ends
// after the common part, NAT00060 gains five characters, and NAT00010 has a further field of 20
// columns before the contact details.
TEST_F(ExportWriters, ReleaseFiveHasItsOwnLayoutsAndNoActivityFiles) {
    set_export(&ControlRecord::misc2, "");
    EXPECT_EQ(run(exportr5).title, "Export data to the AVETMISS (release 5) sucessfully !");

    EXPECT_THAT(names_in(export_folder), SizeIs(10));
    EXPECT_EQ(file("NAT00010.TXT"), "0000001234" + pad("TEST COLLEGE", 100) + pad("TC", 20) + contact +
                                        "Quendra V6 -    1   " + end);
    EXPECT_EQ(file("NAT00020.TXT"), campus + "4601" + end);
    EXPECT_EQ(file("NAT00030.TXT"), business + "6111-11Y" + end);
    EXPECT_EQ(file("NAT00060.TXT"), unit + "0005A" + end);
    EXPECT_EQ(file("NAT00080.TXT"), person + end);
    EXPECT_EQ(file("NAT00120.TXT"), activity + "A01P  010137ZPCI-1       S010018" + end);
}

// Surname 30, comma and space 2, first name 30 make 62 characters for a field of 60, so "YZ" is
// cut. The "12" that follows shows that the next field still begins at column 71.
TEST_F(ExportWriters, ALongNameLosesTheEndOfTheFirstName) {
    data.nat00080.change(data.nat00080.at(0), [](Client& row) {
        row.surname = "A" + std::string(29, 'S');
        row.firstname = std::string(28, 'F') + "YZ";
    });
    run();
    EXPECT_THAT(columns("NAT00080.TXT", 11, 72),
                ElementsAre("A" + std::string(29, 'S') + ", " + std::string(28, 'F') + "12"));
}

// Enrolments that agree in their key become one line with their hours added, and the contract
// comes from the first of them. The hours have four digits, so a sum that would pass 9999 starts a
// new line instead.
TEST_F(ExportWriters, EnrolmentsMergeInKeyOrderAndLoseNoHour) {
    const auto more = [&](const char* outcome, const char* hours, const char* contract) {
        add_like(enrolment, [&](auto& e) { e.outcome = outcome, e.sch_hr = hours, e.contractid = contract; });
    };
    more("30", "9000", "FIRST");
    more("20", "0025", "MERGED");
    more("30", "0999", "FULL");
    // Hours that are not a number count as zero and do not stop the merge.
    more("20", "@@@@", "NO HOURS");
    more("30", "0001", "OVER");
    more("30", "0006", "LAST");
    // The test adds no class LOST, so location, module and course come out blank, which also sorts
    // this line first.
    add_like(enrolment, [](auto& e) { e.class_ = "LOST", e.st_fund = "XX", e.sch_hr = "7"; });
    // Belongs to a client of another organisation. Its hours must not be added to the outcome 20
    // line.
    add_like(enrolment, [](auto& e) { e.trogclient = "12345     7"; });

    run();
    // For outcome 20 the hours are 20 + 25 + 0 = 45. For outcome 30, 9000 + 999 = 9999 fills the
    // FIRST line, so the next 1 opens the OVER line, which then takes 6 and ends at 7.
    EXPECT_THAT(columns("NAT00120.TXT", 61, 79), ElementsAre("200007  3          ", "200045113          ",
                                                             "309999113FIRST     ", "300007113OVER      "));
    EXPECT_EQ(columns("NAT00120.TXT", 1, 42).front(), pad("          7", 42));
}

// Client 7 has three enrolments in BSBWOR202A, through K1 twice and K2 once, and still counts as
// one. With clients 8 and 6 that makes the 3 expected for the unit.
TEST_F(ExportWriters, ActivityFilesCountEachClientOnceUnderTheCoursesThatTheyTook) {
    // The lower-case flag counts as a yes, since A524 has its line in the result.
    add(Course{.course = "A524", .coursename = "OWN", .recognite = "14", .qual = "524", .vet_flag = "y"});
    // This row differs from the course in recognite, 12 against 14, and the file keeps the
    // course's own name. BSB20107 does take its name from acc00030.
    data.acc00030.append({.course = "A524", .recognite = "12"});
    data.acc00030.set(data.acc00030.at(0), &Course::coursename, "LISTED");
    add(Course{.course = "A525", .recognite = "11", .qual = "525", .vet_flag = "Y"});
    add(Module{.module = "AM", .vet_flag = "Y"});
    add(Module{.module = "HOBBY", .vet_flag = "N"});
    add(Location{.tpl = "ABROAD", .postcode = "ospc"});
    add(Class{.class_ = "K2", .tpl = "ABROAD", .course = "A524", .module = module.module});
    add(Class{.class_ = "K3", .course = course.course, .module = "AM"});
    add(Class{.class_ = "K4", .course = course.course, .module = "HOBBY"});
    // Course A525 is flagged and has an enrolment, yet it gets no line among the qualifications.
    add(Class{.class_ = "K5", .course = "A525", .module = "AM"});
    // Classes of the same code in another year and another group, in which nobody is enrolled.
    for (const char* key : {"20091K1", "20102K1"}) {
        // If enrolments were matched by class code alone, clients 6 and 8 of K1 would also count
        // under A524 and AM. The expected count of 1 for both rules that out.
        add(Class{.class_ = "K1", .course = "A524", .module = "AM", .class_key = systrog + key});
    }
    enrol("7", "K1", "30");
    enrol("7", "K2", "40");
    enrol("7", "K3", "30");
    enrol("7", "K5");
    enrol("8", "K1", "70");
    enrol("9", "K4", "81");
    enrol("6", "K1", "52");

    run();
    EXPECT_THAT(columns("Organisation details.txt", 111, 111), ElementsAre("Y"));
    EXPECT_THAT(columns("Qualifications Activity.txt", 15, 30),
                ElementsAre("A524      OWN   ", "BSB20107  LISTED"));
    EXPECT_THAT(columns("Qualifications Activity.txt", 129, 140),
                ElementsAre("000001000000", "000003000002"));
    EXPECT_THAT(columns("Units & Modules Activity.txt", 15, 16), ElementsAre("AM", "BS"));
    EXPECT_THAT(columns("Units & Modules Activity.txt", 131, 142),
                ElementsAre("000001000000", "000003000001"));
}

// Each refusal has to come before the first file is opened, so the export folder stays empty and
// the client table keeps its bytes.
TEST_F(ExportWriters, RefuseBeforeTouchingAFile) {
    validate();
    // The table is compared on the disk, so it must be up to date there before its bytes are
    // remembered.
    data.commit();
    const std::string clients = real_disk().read_all(data.nat00080.path());
    // Calls the writer directly, as validation has already run and just the settings change
    // between attempts.
    const auto refusal = [&](const char* directory, const char* extension) {
        set_export(&ControlRecord::detail2, directory);
        set_export(&ControlRecord::misc2, extension);
        const Ending ending = exportr6(data);
        EXPECT_TRUE(ending.failed());
        return ending.message;
    };
    const std::string no_folder = "Export Fail ! No such Directory !! please press Enter to terminate !";
    EXPECT_EQ(refusal("NOWHERE", "TXT"), no_folder);
    EXPECT_EQ(refusal("", "TXT"), no_folder);
    // The path leads out of EXPORT and back to the folder of the tables, where NAT00080 with the
    // extension dbf would be the client table itself.
    EXPECT_THAT(refusal("EXPORT\\..", "dbf"), testing::HasSubstr("would replace the tables"));
    // Folder and extension are usable again in the next call, so the refusal can come only from
    // the collection's settings.
    data.nat00000.set(Setting::collection, &ControlRecord::stat_group, "");
    EXPECT_EQ(refusal("EXPORT", "TXT"),
              "Export Fail !! No [Trog] or [Statistical Group] or [Collection year] ");

    EXPECT_THAT(names_in(export_folder), IsEmpty());
    EXPECT_EQ(real_disk().read_all(data.nat00080.path()), clients);
}

TEST_F(ExportWriters, AFailureLeavesTheFilesOfLaterStepsAsTheyWere) {
    write_file(real_disk(), export_folder / "NAT00120.TXT", "old");
    // A folder that already has the file's name makes the fourth file impossible to create, while
    // the three before it succeed.
    make_folder(export_folder / "NAT00060.TXT");
    EXPECT_EQ(
        run().message,
        "Export Fail ! Invalid File structure in EXPORT\\NAT00060.TXT !!  please press Enter to terminate !");
    // The files already written stay, and the old NAT00120.TXT is untouched because its step is
    // never reached.
    EXPECT_THAT(names_in(export_folder),
                ElementsAre("NAT00010.TXT", "NAT00020.TXT", "NAT00030.TXT", "NAT00120.TXT"));
    EXPECT_EQ(file("NAT00120.TXT"), "old");

    // A second record for the same organisation makes the very first step fail. NAT00010.TXT from
    // the run before is gone afterwards, while the files of the later steps remain.
    data.nat00010.append(organisation);
    EXPECT_EQ(run().message, "Error ! There should be one TROG as specified !");
    EXPECT_THAT(names_in(export_folder), ElementsAre("NAT00020.TXT", "NAT00030.TXT", "NAT00120.TXT"));
}

// Of the three comment rows just KEPT may be exported: one of the others is marked as deleted, and
// the other belongs to client 8, who is not in the extract.
TEST_F(ExportWriters, ThePreviousReleaseGetsTheExtractAsTables) {
    data.nat00081.append({systrog + "7", "KEPT"});
    data.nat00081.mark(data.nat00081.append({systrog + "7", "DELETED"}));
    data.nat00081.append({systrog + "8", "NOT EXPORTED"});
    EXPECT_EQ(run(exporte5).title, "Export data to the QUENDRA (version 5) sucessfully !");

    const auto table = [&](const char* name) {
        return listing_of(read_dbf(real_disk(), export_folder / name));
    };
    // Stops the test here if a table is missing or has no row, since the checks below read row 0.
    ASSERT_THAT(names_in(export_folder), SizeIs(11));
    for (const std::string& name : names_in(export_folder))
        ASSERT_THAT(table(name.c_str()), SizeIs(1)) << name;
    EXPECT_EQ(table("QND00010.DBF").cell(0, "systemname"), "Quendra V6 -    1");
    EXPECT_EQ(table("QND00081.DBF").cell(0, "comment1"), "KEPT");
    // Reads the exported row back as an enrolment and compares the whole record, so a field lost
    // or cut on the way would show.
    EXPECT_EQ(List<Enrolment>{table("QND00120.DBF")}[0], data.nat00120.at(0));

    // The faults pile up from here on, so the messages reveal the order of the checks: the group
    // comes before the folder, and the folder before the number of organisations.
    data.nat00010.append(organisation);
    EXPECT_EQ(run(exporte5).message, "Error ! There should be one TROG as specified !");
    set_export(&ControlRecord::detail2, "NOWHERE");
    EXPECT_EQ(exporte5(data).message, "No such Directory !! please press Enter to terminate !");
    set_export(&ControlRecord::stat_group, "");
    EXPECT_EQ(exporte5(data).message, "Export Fail !! No [Statistical Group] ");
}

}  // namespace
}  // namespace quendra::exporting
