// Class enrolment entry, the class list and class copy.
#include "college.h"
#include "support/files.h"
#include "support/outside_readers.h"

namespace quendra::enrolments {
namespace {

// Drives the nat120 and classcop forms with a scripted user, then compares the tables on disk, or
// the spreadsheet, with what the script should have left. Each test adds its own rows to those of
// the shared fixture before it opens a form. An answer to a dialog is queued with one of the will
// calls before the click that opens it, because the dialog runs inside that click.
struct Entry : College {};

// Client 4 is entered with the template on and client 1 with it off. Outcome 20, commence 3, fee
// type Z and pr_outcome OK must therefore appear in the first row and be empty in the second.
TEST_F(Entry, ANewRowComesFromTheClientTheClassAndTheTemplate) {
    add(Client{
        .client = "4", .surname = "ZED", .contractid = "C", .client_app = "D", .pci = "E", .pcsi = "F"});
    data.l_fund.append({"NOT"});
    // The local fund NOT differs from the LOC that both rows expect, so a row that took this field
    // from the template would fail.
    data.layout12.write({.template_ = true,
                         .outcome = "20",
                         .commence = "3",
                         .fee_type = "Z",
                         .pr_outcome = "OK",
                         .local_fund = "NOT",
                         .st_reason = "01",
                         .vetis = "N",
                         .eligexem = "Y",
                         .vetfeeh = "N",
                         .anzsic = "02"});
    user.open(nat120, [&](OpenForm& form) {
        user.will_mark({"ZED"});
        form.click("Enrolment Entry");

        // The button's caption tells the present state: it reads Template On until the tick is
        // removed and saved here, and Template Off afterwards.
        user.will([](OpenForm& lay) {
            lay.tick("template", false);
            lay.click("Save");
        });
        form.click("Template On");
        EXPECT_TRUE(form.offers("Template Off"));
        user.will([](OpenForm& list) {
            // Client 4 is still offered although the step before has enrolled it, and client 1
            // (YOUNG) stands next to last, so the list is not in client order.
            EXPECT_THAT(list.column("client"), ElementsAre("2", "3", "1", "4"));
            list.mark("YOUNG");
            list.pick();
        });
        form.right_click("Enrolment Entry");
    });
    // A class key is 1234 padded to ten characters, then 2010, 1 and the class, here A.
    const std::string key = "1234      20101A";
    EXPECT_THAT(
        on_disk(data.nat00120),
        ElementsAre(
            Enrolment{"ZED",      "",   "4",   "10", "20",       "0040", "3",           "P", "Z",  "01032010",
                      "30062010", "OK", "LOC", "C",  "A",        key,    "1234      4", "D", "01", "",
                      "E",        "F",  "",    "N",  "01032010", "Y",    "N",           "02"},
            Enrolment{
                "YOUNG", "AMY", "1",        "10", "",  "0040",        "", "P",  "", "01032010", "30062010",
                "",      "LOC", "",         "A",  key, "1234      1", "", "01", "", "",         "",
                "0000",  "",    "01032010", "",   "",  "02"}));
}

// Of the three clients marked, 1 has a live row, 2 a deleted one and 3 none. Client 2 is brought
// back and 3 is new, hence 2 added out of 3; the outcome 20 of client 2 shows that its old values
// survive, while the new row has none.
TEST_F(Entry, ADeletedEnrolmentComesBackAsItWasAndALiveOneIsLeftAlone) {
    add(sound("A", "1"));
    data.nat00120.mark(add(sound("A", "2")));
    data.nat00120.mark(add(sound("A", "9")));
    user.open(nat120, [&](OpenForm& form) {
        user.will_mark({"1", "2", "3"});
        form.click("Enrolment Entry");
        EXPECT_EQ(user.last_notice(), "total records added =   2 out of    3 records");
        EXPECT_THAT(form.column("outcome"), ElementsAre("20", "20", ""));
        form.right_click("Sorting");
        EXPECT_THAT(form.column("client"), ElementsAre("3", "1", "2"));
        // The highlight is on client 1, which is the second row after sorting, so it is not simply
        // put at the top.
        EXPECT_EQ(form.highlighted("client"), "1");
        form.click("Return");
    });
    // Client 9 was marked as deleted and not chosen, and no row of it is left. Client 2 appears
    // once, so its old row was used again instead of a second one being added.
    EXPECT_THAT(stored(&Enrolment::client), ElementsAre("1", "2", "3"));
}

TEST_F(Entry, StepsThroughTheCollectionsClassesOnly) {
    add(Class{.class_ = "C", .classname = "EVENING"});
    // B would come between A and C, but its key belongs to 2011, so Next must pass over it.
    add(Class{.class_ = "B", .class_key = "1234      20111B"});
    user.open(nat120, [&](OpenForm& form) {
        EXPECT_TRUE(form.shows("BAKE       - BAKING"));
        EXPECT_TRUE(form.shows("Activity start: 01032010  Activity End: 30062010"));
        // Prev on the first class and Next on the last stay where they are, which is why C is
        // expected twice.
        for (const auto& [button, reached] :
             {std::pair{"Prev", "A"}, {"Next", "C"}, {"Next", "C"}, {"Top", "A"}}) {
            form.click(button);
            EXPECT_EQ(form.value("class"), reached);
        }
        // B is no class of this collection, so typing b opens the list, and picking its current
        // row gives C. The a typed later is found at once in spite of its case and needs no queued
        // answer.
        user.will([](OpenForm& list) { list.pick(); });
        form.enter("class", "b");
        EXPECT_TRUE(form.shows("EVENING"));
        form.enter("class", "a");
        EXPECT_TRUE(form.shows("MORNING"));
    });
}

TEST_F(Entry, WithoutAClassNothingCanBeEnteredOrSaved) {
    data.nat00070.clear();
    user.open(nat120, [&](OpenForm& form) {
        form.click("Enrolment Entry");
        EXPECT_EQ(user.last_message(), "Class code is empty !");
        // Edit opens the blank form, where Save is refused but Return must still close it.
        user.will([&](OpenForm& blank) {
            blank.click("Save");
            EXPECT_EQ(user.last_message(), "Blank is not allowed !! ");
            blank.click("Return");
            EXPECT_TRUE(blank.closed());
        });
        form.click("Edit");
    });
    // One message from the entry and one from the refused Save; leaving by Return adds none.
    EXPECT_EQ(user.messages.size(), 2);
}

// An enrolment has no contact details, so the client's are not in the list.
TEST_F(Entry, TheClassListLeavesTheContactColumnsEmptyAndHoldsTheStartOfTheComment) {
    add(Client{.client = "4",
               .postcode = "3000",
               .eng_spoken = "1",
               .street = "UNIT 12, THE OLD BISCUIT FACTORY, 1 HIGH STREET NORTH",
               .suburb = "KEW",
               .postcode2 = "3101",
               .tele_home = "H",
               .tele_work = "W",
               .mobile = "M",
               .fax = "F",
               .email = "E",
               .contractid = "CLIENT'S"});
    // The list keeps ten characters of the comment, so NEEDS A RAMP ends as NEEDS A RA.
    data.nat00081.append({"1234      4", "NEEDS A RAMP"});
    add(sound("A", "4"));
    // This row is in class B while the form stands on class A, so the sheet has two lines only:
    // the headings and client 4.
    add(sound("B", "1"));
    user.open(nat120, [](OpenForm& form) { form.click("Class list"); });
    const Cells cells = read_xls_outside(folder / "tmpfile.xls");
    ASSERT_EQ(cells.size(), 2);
    EXPECT_THAT(cells[1],
                ElementsAre("NAME4", "", "4", "10", "20", "0040", "3", "", "P", "Z", "", "1234      20101A",
                            "", "", "", "", "", "", "", "", "", "01", "", "", "", "", "", "NEEDS A RA", "Y"));
}

// The lists that the two forms pick from and write are kept in memory: the folder gains only the spreadsheet.
TEST_F(Entry, EntryAndAwardLeaveNoWorkTableInTheFolder) {
    std::vector<std::string> expected = names_in(folder);
    expected.push_back("tmpfile.xls");
    // The new name is appended at the end, so the list is sorted again before it is compared with
    // the folder's names.
    std::ranges::sort(expected);
    user.open(nat120, [&](OpenForm& form) {
        user.will_mark({"YOUNG"});
        form.click("Enrolment Entry");
        form.click("Class list");
    });
    user.open(nat130, [&](OpenForm& form) {
        user.will_mark({"YOUNG"});
        form.click("Award");
        form.click("Award list");
    });
    EXPECT_EQ(names_in(folder), expected);
    // Shows that the award was really stored; without it the folder check would also pass if the
    // form had done nothing.
    EXPECT_EQ(on_disk(data.nat00130).size(), 1);
}

struct ClassCopy : College {};

// Class B has no course, and its copied row gets commence 8 along with the hours, funding and
// dates of B. Fee type, study reason and the Y flags stay as the client had them, while outcome,
// contract and pci are emptied.
TEST_F(ClassCopy, KeepsTheClientsDetailsAndTakesTheRestFromTheDestination) {
    add(Class{"B", "", "", "", "MIX", "S", "20", "0010", "01072010", "31082010"});
    add(Class{.class_ = "L", .course = "BAKE", .st_fund = "lq"});
    add(Enrolment{"YOUNG",    "AMY", "1",    "10", "20",       "0040", "3", "L", "Z",  "01032010",
                  "30062010", "OK",  "LOC",  "C",  "A",        "",     "",  "D", "01", "0137",
                  "E",        "F",   "0030", "Y",  "01032010", "Y",    "Y", "02"});
    add(sound("A", "2"));
    add(sound("B", "2"));

    // Class A holds clients 1 and 2, but 2 is already in B, so one of two is copied.
    copy("A", "B");
    EXPECT_EQ(user.last_notice(), "Class copied ! data copied=      1 out of      2");
    EXPECT_EQ(on_disk(data.nat00120).back(),
              (Enrolment{"YOUNG",       "AMY",      "1",        "20",   "", "0010", "8", "S",
                         "Z",           "01072010", "31082010", "",     "", "",     "B", "1234      20101B",
                         "1234      1", "",         "01",       "0137", "", "",     "",  "Y",
                         "01072010",    "Y",        "Y",        ""}));
    // This must run before the copy into L, while that class still has no enrolments.
    copy("L", "A");
    EXPECT_EQ(user.last_notice(), "No enrolment in this class !! press [Enter] to terminate");
    copy("A", "L");
    // The rows are the three added, the copy into B and the two copies into L. Client 1 keeps its
    // D in L, whose funding is lq, but loses it in B, whose funding is S.
    EXPECT_THAT(stored(&Enrolment::client_app), ElementsAre("D", "", "", "", "D", ""));

    user.open(classcop, [](OpenForm& form) { form.click("Copy"); });
    EXPECT_THAT(user.last_notice(), testing::StartsWith("Must specify both"));
}

}  // namespace
}  // namespace quendra::enrolments
