// The operations on the course commencement date.
#include "records/commencement.h"

#include "support/working_folder.h"

namespace quendra {
namespace {

using testing::ElementsAre;

// Groups of enrolments are compared by the addresses of their rows, so enrol hands back the
// address of the row in the table.
struct Commencement : testing::Test, WorkingFolder {
    const Enrolment* enrol(const char* in_class, const char* start, const char* crscomm,
                           const char* client = "1") {
        return &add(Enrolment{.client = client, .enrl_start = start, .class_ = in_class, .crscomm = crscomm});
    }
};

TEST_F(Commencement, AGroupIsACourseOrElseEveryClassOfAModule) {
    add(Class{.class_ = "A", .course = "CERT", .module = "M1"});
    add(Class{.class_ = "B", .course = "CERT", .module = "M2"});
    add(Class{.class_ = "C", .module = "M1"});
    const Enrolment *a = enrol("A", "", ""), *b = enrol("B", "", ""), *c = enrol("C", "", "");
    // Client 12 begins with the wanted client 1 and must not be taken for it.
    enrol("A", "", "", "12");
    enrol("NO CLASS", "", "");
    data.nat00120.mark(*b);

    // The course decides when it is given: B belongs to CERT though its module is M2, and is
    // missing here because its row is marked.
    EXPECT_THAT(enrolments_in(data, {"CERT", "M1"}, "1"), ElementsAre(a));
    EXPECT_THAT(enrolments_in(data, {"CERT", "M1"}, "1", MarkedRows::shown), ElementsAre(a, b));
    // Without a course, the module brings in A and C, whatever course their classes have.
    EXPECT_THAT(enrolments_in(data, {"", "M1"}, "1"), ElementsAre(a, c));
    EXPECT_THAT(enrolments_in(data, {"", ""}, "1"), ElementsAre());
}

TEST_F(Commencement, TheMinimumIgnoresBlanksAndLoweringNeverRaisesOrFills) {
    // Braces evaluate from left to right, so the rows enter the table as A, B, C, the order in
    // which the last check reads them.
    const EnrolmentSet set{enrol("A", "31122008", "01012010"), enrol("B", "01022009", "15012009"),
                           enrol("C", "", "")};
    // Starts give the lesser of 20081231 and 20090201. With commencement first, the choice is
    // between 20100101 and 20090115. The earlier of both gives 20081231 for A and 20090115 for B.
    // C has neither date and adds nothing.
    EXPECT_EQ(group_minimum(set, start_only), 20081231);
    EXPECT_EQ(group_minimum(set, commencement_else_start), 20090115);
    EXPECT_EQ(group_minimum(set, earlier_of_both), 20081231);
    EXPECT_EQ(group_minimum({set[2]}, earlier_of_both), std::nullopt);

    // A falls from 1 January 2010 to 30 June 2009; B is earlier already and C stays blank.
    lower(data, set, 20090630);
    EXPECT_THAT(column(data.nat00120.all(), &Enrolment::crscomm), ElementsAre("30062009", "15012009", ""));
}

}  // namespace
}  // namespace quendra
