// Enrolling from the client form and from the two other screens, and the listings.
#include "client_test.h"
#include "support/outside_readers.h"

namespace quendra::clients {
namespace {

// Enrols the client that the fixture stores, from the client form and from two other screens, then
// reads back the enrolment rows and the lists shown. lesson stores a class and attend an enrolment
// in it; both return the stored row, so that one call can feed the next or a mark for deletion.
// The answer to a dialog is queued on user before the click that opens it. The enrolments expected
// afterwards combine values of the class with the contract and names of this client.
struct ClientEnrolment : ClientTest {
    ClientEnrolment() {
        Client client = person("1");
        client.contractid = "COT";
        client.client_app = "DELTA";
        client.pci = "PURCHASE";
        add(client);
    }

    // The year goes into class_key alone; the start date is passed apart from it and the two need
    // not agree. For organisation 1234, year 2010 and code A the key is that of sysclass + "A", so
    // a class of another year falls outside the current collection.
    const Class& lesson(const char* code, const char* course, const char* module, const char* start,
                        const char* year = "2010") {
        return add(Class{code, "BREAD", "MAIN", course, module, "P", "10", "0040", start, "01122010", "",
                         systrog + year + "1" + code});
    }
    // Takes the keys from the stored class, so the enrolment counts as one in that class. crscomm
    // is a parameter of its own because the tests need commencement dates that differ from the
    // start.
    const Enrolment& attend(const Class& taken, const char* crscomm) {
        return add(Enrolment{.client = "1",
                             .outcome = "70",
                             .enrl_start = taken.enrl_start,
                             .class_ = taken.class_,
                             .class_key = taken.class_key,
                             .crscomm = crscomm});
    }
    void enrol() {
        user.open(nat080, [](OpenForm& form) { form.click("Enrol"); });
    }
};

// A and E have no enrolment yet, B and D have one, C has a deleted one, and F belongs to 2009.
TEST_F(ClientEnrolment, MarkedClassesAreAddedUpdatedOrRecalled) {
    data.nat00070.set(lesson("A", "", "M1", "01032010"), &Class::st_fund, "LQ");
    attend(lesson("B", "", "M2", "02032010"), "");
    data.nat00120.mark(attend(lesson("C", "", "M3", "03032010"), ""));
    attend(lesson("D", "", "M4", "04032010"), "");
    data.nat00070.set(lesson("E", "", "M5", "05032010"), &Class::st_fund, "QIL");
    lesson("F", "", "M6", "06032009", "2009");

    // The first opening is cancelled. Had it stored something, the outcomes listed at the second
    // opening would differ.
    user.will_cancel();
    enrol();
    user.will([](OpenForm& list) {
        // The lines run from A to E, without F. C shows a blank outcome although its deleted
        // enrolment holds 70.
        EXPECT_THAT(list.column("outcome"), ElementsAre("", "70", "", "70", ""));
        for (const char* code : {"A", "C", "D", "E"}) list.mark(code);
        list.edit(0, "outcome", "20");
        list.edit(0, "anzsic", "11");
        list.edit(1, "outcome", "30");
        list.edit(3, "outcome", "40");
        list.click(tick);
    });
    enrol();

    // A and E are added, C is recalled and D updated. B has no mark and is not counted, hence 4 in
    // total.
    EXPECT_THAT(user.notices, ElementsAre("added    2 and updated/undeleted    2 records out of    4 total"));
    // The rows stand in the order B, C, D, A, E. B holds the 30 typed into its line even without a
    // mark, the recalled C has lost its old 70, and D still holds 70 although 40 was typed.
    EXPECT_THAT(column(data.nat00120.all(), &Enrolment::outcome), ElementsAre("30", "", "70", "20", ""));
    const auto rows = on_disk(data.nat00120);
    // With no other enrolment in module M1, crscomm is the start of class A itself.
    EXPECT_EQ(rows.at(3), (Enrolment{.surname = "NGUYEN",
                                     .firstname = "MAI",
                                     .client = "1",
                                     .dsi = "10",
                                     .outcome = "20",
                                     .sch_hr = "0040",
                                     .st_fund = "LQ",
                                     .enrl_start = "01032010",
                                     .enrl_end = "01122010",
                                     .contractid = "COT",
                                     .class_ = "A",
                                     .class_key = sysclass + "A",
                                     .trogclient = systrog + "1",
                                     .client_app = "DELTA",
                                     .crscomm = "01032010",
                                     .anzsic = "11"}));
    // This is class E, funded by QIL: its contract stays blank, whereas A, funded by LQ, received
    // the client's COT.
    EXPECT_EQ(rows.at(4).contractid, "");
}

// Enrolments in the same course share one commencement date, and a new one can also change those
// stored before. Dates are written day first, so comparing them as text would put 01062011 before
// 15022009 and give the wrong earliest date.
TEST_F(ClientEnrolment, TheCommencementDateIsTheEarliestOfTheGroup) {
    attend(lesson("OLD", "BAKE", "M1", "01062009", "2009"), "15022009");
    attend(lesson("LATER", "BAKE", "M1", "01062011", "2011"), "01062011");
    attend(lesson("BLANK", "BAKE", "M1", "", "2011"), "");
    attend(lesson("ALONE", "", "M2", "01012008", "2008"), "01012008");
    lesson("A", "BAKE", "M1", "01032010");
    lesson("B", "COOK", "M2", "01052010");  // The module's date does not reach a course.
    lesson("C", "COOK", "M3", "01042010");
    user.will_mark({"A", "B", "C"});
    enrol();
    // In BAKE the date 15022009 replaces the later 01062011 and reaches the new A, while the
    // enrolment without a start stays blank. In COOK, B starts on 01052010 but takes 01042010 from
    // C.
    EXPECT_THAT(column(on_disk(data.nat00120), &Enrolment::crscomm),
                ElementsAre("15022009", "15022009", "", "01012008", "15022009", "01042010", "01042010"));
}

// The rows of organisation 1000 are added first under the same codes, so a lookup by code alone
// could show THEIRS or list an enrolment twice.
TEST_F(ClientEnrolment, TheListingsShowTheOrganisationsOwnRowsOnce) {
    add(Module{.module = "M1", .modulename = "THEIRS", .trogmodule = "1000      M1"});
    add(Module{"M1", "OURS"});
    add(Course{.course = "BAKE", .coursename = "THEIRS", .trogcourse = "1000      BAKE"});
    add(Course{"BAKE", "BAKING"});
    attend(lesson("A", "BAKE", "M1", "01032010"), "");
    attend(lesson("B", "", "M1", "01032009", "2009"), "");
    attend(lesson("C", "", "GONE", "01032010"), "");
    add(Completion{.course = "BAKE", .client = "1"});
    add(Completion{.course = "COOK", .client = "1", .report_in = "2009"});
    // A left and a right click open different lists. The left click on Award leaves out the
    // completion reported in 2009, and the right click includes it.
    user.open(nat080, [&](OpenForm& form) {
        will_see("modulename", {"OURS"});
        form.click("Enrolments");
        will_see("coursename", {"BAKING", ""});
        form.right_click("Enrolments");
        will_see("course", {"BAKE"});
        form.click("Award");
        will_see("course", {"BAKE", "COOK"});
        form.right_click("Award");
    });
}

TEST_F(ClientEnrolment, AnOutsideReaderOpensTheClientList) {
    // EXCEL.BAT is what passes a file on to the desktop; here the test reads the file itself.
    std::filesystem::remove(folder / "EXCEL.BAT");
    Client second = person("2");
    second.email = "a.very.long.address@example.org.au";
    data.nat00081.append({add(second).trogclient, "", "SECOND LINE"});
    data.nat00081.append({add(person("0")).trogclient, "FIRST LINE"});
    data.nat00080.mark(add(person("3")));
    user.open(nat080, [](OpenForm& form) { form.click("Client list"); });

    std::vector<std::string> lines;
    for (const auto& row : read_xls_outside(folder / "tmpfile.xls")) {
        lines.push_back(row.at(0) + "|" + row.at(24) + "|" + row.at(31) + "|" + row.at(32));
    }
    // The lines are sorted by client, and the deleted client 3 is absent. The address of 34
    // characters is cut to 30. Client 2 has text in the second comment line alone, so comment is
    // blank but special is still Y.
    EXPECT_THAT(lines, ElementsAre("client|email|comment|special", "0||FIRST LINE|Y", "1|||",
                                   "2|a.very.long.address@example.or||Y"));
}

TEST_F(ClientEnrolment, TheClassScreenEnrolsTheMarkedClients) {
    user.open(nat80enr, [&](OpenForm& form) { form.click("Enrolment Entry"); });
    EXPECT_EQ(user.last_message(), "Class code is empty !");

    lesson("A", "", "M1", "01032010");
    lesson("B", "", "M1", "02032010");
    for (const char* client : {"2", "3"}) {
        add(person(client));
        add(Enrolment{.surname = "ADAMS", .client = client, .class_ = "B"});
    }
    // Client 3 now has a deleted enrolment in B and client 2 a live one. Marking all three
    // therefore adds one row, recalls one and passes over one: 2 out of 3.
    data.nat00120.mark(data.nat00120.at(1));
    data.layout12.write({.outcome = "20", .st_reason = "01", .tution_fee = "0100"});
    user.open(nat80enr, [&](OpenForm& form) {
        user.will_pick("B");
        form.click("Client_Id");
        user.will_mark({"1", "2", "3"});
        form.click("Enrolment Entry");
        EXPECT_EQ(user.last_notice(), "total records added =   2 out of    3 records");
        EXPECT_THAT(form.column("client"), ElementsAre("1", "2", "3"));
        form.right_click("Sorting");
        // The other order goes by surname, which puts the two ADAMS rows before NGUYEN.
        EXPECT_THAT(form.column("client"), ElementsAre("2", "3", "1"));
    });
    // Of the three values in layout12 just st_reason arrives; outcome and fee stay blank. So does
    // crscomm, unlike after enrolling from the client form.
    EXPECT_EQ(on_disk(data.nat00120).at(2), (Enrolment{.surname = "NGUYEN",
                                                       .firstname = "MAI",
                                                       .client = "1",
                                                       .dsi = "10",
                                                       .sch_hr = "0040",
                                                       .st_fund = "P",
                                                       .enrl_start = "02032010",
                                                       .enrl_end = "01122010",
                                                       .contractid = "COT",
                                                       .class_ = "B",
                                                       .class_key = sysclass + "B",
                                                       .trogclient = systrog + "1",
                                                       .client_app = "DELTA",
                                                       .st_reason = "01"}));
}

// Picking a client and marking a class goes through without a stored enrolment.
TEST_F(ClientEnrolment, TheQuickScreenWritesNothing) {
    lesson("A", "", "M1", "01032010");
    user.open(nat80qen, [&](OpenForm& form) {
        form.click("Class enrolment");
        EXPECT_EQ(user.last_message(), "Class code is empty !");
        user.will_pick("NGUYEN");
        form.click("Client id");
        EXPECT_EQ(form.value("firstname"), "MAI");
        user.will_mark({"A"});
        form.click("Class enrolment");
    });
    EXPECT_THAT(on_disk(data.nat00120), IsEmpty());
}

}  // namespace
}  // namespace quendra::clients
