// The extract and the validation run.
#include "clean_collection.h"

namespace quendra::exporting {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ExportValidation = CleanCollection;

// An error is planted first, so the empty tables after the second run show that validation
// replaces what an earlier run left behind.
TEST_F(ExportValidation, ACleanCollectionLeavesTenEmptyErrorTablesWhateverTheyHeld) {
    // This is the one change made to the collection, so exactly one error row is expected, and it
    // must carry the key fields of the record at fault.
    data.nat00080.set(data.nat00080.at(0), &Client::street, "");
    validate();
    const Listing errors = stored("val00080");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.cell(0, "employment"), "01");
    EXPECT_EQ(errors.cell(0, "vsn"), "123456789");

    start_again();
    EXPECT_EQ(validate(), Validation::ran_through);
    // The tables are counted on the disk, so the pending changes have to be written before the
    // folder is listed.
    data.commit();
    const std::vector<Path> tables = files_in(folder, "val", ".dbf");
    EXPECT_EQ(tables.size(), 10);
    for (const Path& table : tables) EXPECT_THAT(stored(table.stem(), "remarks"), IsEmpty()) << table;
}

// A class key is ten characters of organisation, four of year, one of group and then the class
// code. For group 2 of 2010 the first enrolment fails by its year, the second by its organisation
// 12345, and the third matches but is marked as deleted.
TEST_F(ExportValidation, StopsBeforeAnyTableWhenTheGroupHasNoEnrolment) {
    add_like(enrolment, [](auto& e) { e.class_key = "1234      20092K1"; });
    add_like(enrolment, [](auto& e) { e.class_key = "12345     20102K1"; });
    data.nat00120.mark(add_like(enrolment, [](auto& e) { e.class_key = "1234      20102K1"; }));
    for (const char* group : {"2", ""}) {
        set_export(&ControlRecord::stat_group, group);
        EXPECT_EQ(validate(), Validation::no_enrolment);
    }
    // Without the commit, the folder could look empty merely because nothing had been written yet.
    data.commit();
    EXPECT_THAT(files_in(folder, "tmp", ""), IsEmpty());
    EXPECT_THAT(files_in(folder, "val", ""), IsEmpty());
}

// Clients 1 and 9 are reached, one by enrolment and one by completion, while 2 and 3 have only
// records that do not count. Class EMPTY is extracted, but with nobody enrolled it does not bring
// in its location, course or module.
TEST_F(ExportValidation, TheExtractHoldsWhatEnrolmentsAndReportedCompletionsReach) {
    add(Location{.tpl = "IDLE"});
    add(Module{.module = "IDLE"});
    add(Class{.class_ = "EMPTY", .tpl = "IDLE", .course = "IDLE", .module = "IDLE"});
    add(Course{.course = "IDLE", .qual = "511"});
    add(Course{.course = "AWARD", .qual = "511"});
    add(Course{.course = "HOBBY", .qual = "511", .vet_flag = "N"});
    add(Course{.course = "SHORT", .qual = "912", .vet_flag = "Y"});
    for (const char* id : {"9", "1", "2", "3"}) add(Client{.client = id});
    // The same client code under another organisation must not add a second "7" to the extract.
    add(Client{.client = "7", .trogclient = "12345     7"});
    data.nat00090.append({.client = "2", .trogclient = systrog + "2"});
    add(Enrolment{.client = "1", .class_ = "K1"});
    add(Enrolment{.client = "1", .class_ = "K1"});
    // The class code is K1 as before, but the key says 2009, so client 2 and the nat00090 row
    // above stay out.
    add(Enrolment{.client = "2", .class_ = "K1", .class_key = systrog + "20091K1"});
    // The year of reporting decides, not the year of completion: 2008 reported in 2010 counts,
    // 2010 reported in 2009 does not.
    add(Completion{.course = "AWARD", .client = "9", .compl_year = "2008", .report_in = "2010"});
    add(Completion{.course = "IDLE", .client = "3", .compl_year = "2010", .report_in = "2009"});
    for (const char* code : {"HOBBY", "SHORT"})
        add(Completion{.course = code, .client = "3", .report_in = "2010"});

    validate();
    EXPECT_THAT(stored("tmp00020", "tpl"), ElementsAre("MAIN"));
    EXPECT_THAT(stored("tmp00030", "course"), ElementsAre("BSB20107", "AWARD"));
    EXPECT_THAT(stored("tmp00060", "module"), ElementsAre("BSBWOR202A"));
    EXPECT_THAT(stored("tmp00070", "class"), ElementsAre("K1", "EMPTY"));
    EXPECT_THAT(stored("tmp00080", "client"), ElementsAre("7", "9", "1"));
    EXPECT_THAT(stored("tmp00090", "client"), ElementsAre("7"));
    EXPECT_THAT(stored("tmp00120", "client"), ElementsAre("7", "1", "1"));
    EXPECT_THAT(stored("tmp00130", "client"), ElementsAre("7", "9"));
    // Client 1 is enrolled twice in K1 and stands here once, whereas 7 stands here twice, having
    // both an enrolment and a completion.
    EXPECT_THAT(stored("tmp2003", "client"), ElementsAre("1", "7", "7", "9"));
}

// The second K1 belongs to group 3. With the groups taken together, the code alone no longer picks
// one class, so a single enrolment gives two rows.
TEST_F(ExportValidation, AllGroupsTogetherPairAnEnrolmentWithEachClassOfItsCode) {
    add_like(class_, [&](auto& c) { c.class_key = systrog + "20103K1"; });
    validate();
    EXPECT_THAT(stored("tmp2002", "client"), ElementsAre("7", "7"));
    EXPECT_THAT(stored("val00070", "remarks"), ElementsAre("Duplicate CLASS"));
    EXPECT_THAT(stored("val00120", "client"), ElementsAre("7", "7"));

    // No data changes here. Narrowing the run to group 1 leaves the class of group 3 out, and both
    // findings go.
    set_export(&ControlRecord::stat_group, "1");
    validate();
    EXPECT_THAT(stored("val00070", "remarks"), IsEmpty());
    EXPECT_THAT(stored("val00120", "remarks"), IsEmpty());
}

// K1, K9 and K0 teach the same module and are listed in stored order, although K0 starts before
// K9. The rows after them are sorted: client 6 first, then 7 with K5 and K9. K0, enrolled with
// vetis "N", is missing from that second part.
TEST_F(ExportValidation, RepeatedModulesComeFirstAsStoredAndThenTheRulesByClientAndClass) {
    const auto enrol = [&](const char* code, const char* taught, const char* start, const char* vetis) {
        add(Class{.class_ = code, .course = course.course, .module = taught, .sch_hr = "0020"});
        add_like(enrolment, [&](auto& e) { e.class_ = code, e.enrl_start = start, e.vetis = vetis; });
    };
    enrol("K9", "BSBWOR202A", "01032010", "");
    enrol("K5", "OTHER", "01022010", "");
    enrol("K0", "BSBWOR202A", "01022010", "N");
    add_like(enrolment, [](auto& e) { e.client = "6"; });

    validate();
    EXPECT_THAT(stored("val00120", "client"), ElementsAre("7", "7", "7", "6", "7", "7"));
    EXPECT_THAT(stored("val00120", "class"), ElementsAre("K1", "K9", "K0", "K1", "K5", "K9"));
}

}  // namespace
}  // namespace quendra::exporting
