// Code lists over the delivered tables and over an organisation's own rows.
#include "records/code_list.h"

#include "support/working_folder.h"

namespace quendra {
namespace {

struct CodeLists : testing::Test, WorkingFolder {};

TEST_F(CodeLists, ACodeBelongsToItsOwnFamilyOnly) {
    // The code 70 is looked up under two families, so a match on the code without its family would
    // fail the second check.
    EXPECT_TRUE(family(data.classif2, "OUTCOME").has("70"));
    EXPECT_FALSE(family(data.classif2, "DELIVERY").has("70"));
    EXPECT_EQ(family(data.classif2, "STATE_ID").describe("02"), "Victoria");
    EXPECT_EQ(family(data.classif2, "STATE_ID").describe("77"), "");
}

TEST_F(CodeLists, AnOrganisationSeesItsOwnLiveRowsNearWhatWasTyped) {
    add(Course{.course = "B2", .coursename = "Zoology"});
    add(Course{.course = "D4", .coursename = "baking"});
    // A marked row stays in the table, and the list has to pass over it.
    data.nat00030.mark(add(Course{.course = "C3", .coursename = "Deleted"}));
    // The key names organisation 12345, which keeps this row out of the list for systrog.
    add(Course{.course = "A1", .coursename = "Foreign", .trogcourse = "12345     A1"});
    const CodeList courses = courses_of(data, systrog);

    // "B" begins the code B2 but is no whole code.
    EXPECT_FALSE(courses.has("A1") || courses.has("C3") || courses.has("B"));
    EXPECT_EQ(courses.by_code("C").size(), 2);
    // The start is the first row at or after the typed text: "C" falls between B2 and D4, so it is
    // row 1. Nothing follows "E", so there is no start.
    EXPECT_EQ(courses.by_code("C").start, 1);
    EXPECT_EQ(courses.by_code("E").start, std::nullopt);
    // Names sort without regard to case; by bytes, "Zoology" would come before "baking".
    EXPECT_EQ(courses.by_name("c").cell(0, "course"), "D4");
    EXPECT_EQ(courses.by_name("c").start, 1);
}

}  // namespace
}  // namespace quendra
