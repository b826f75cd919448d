// Qualifications completed: the award, its template and its amendment.
#include "college.h"
#include "support/outside_readers.h"

namespace quendra::enrolments {
namespace {

// Tests how completed qualifications are awarded, how the template fills in new awards, which
// courses can be reached, and how a stored row is amended. Rows that exist beforehand are put in
// directly, and the rest goes through the forms. Scripts for inner forms and lists are queued
// before the click or entry that opens them.
struct Completions : College {
    // The result can be handed straight to mark, which is how a test gets a deleted row.
    const Completion& hold(const char* client, const char* year) {
        return add(Completion{"BAKE", client, "", "", year, "Y", year});
    }
};

TEST_F(Completions, AwardPassesOverWhoeverHasARowAndAppliesTheTemplate) {
    hold("1", "2009");
    // Client 1 has a live row and client 2 a deleted one. Both count as having a row, so only
    // client 3 of the three marked is added.
    data.nat00130.mark(hold("2", "2010"));
    user.open(nat130, [&](OpenForm& form) {
        user.will([&](OpenForm& lay) {
            lay.tick("template");
            lay.enter("issue_flag", "n");
            // The limit is ten years before 2010: 1999 is refused and 2000 is accepted.
            lay.enter("compl_year", "1999");
            lay.click("Save");
            EXPECT_EQ(user.last_message(), "Invalid !! more than 10 years or after the collection year");
            // The refused Save must leave the stored template untouched.
            EXPECT_EQ(data.nat00000[Setting::award_template].ref_year, "");
            lay.enter("compl_year", "2000");
            lay.click("Save");
        });
        form.click("Template Off");
        user.will_mark({"1", "2", "3"});
        form.click("Award");
        EXPECT_EQ(user.last_notice(), "total records added =   1 out of    3 records");
        EXPECT_THAT(form.column("compl_year"), ElementsAre("2000"));

        form.click("Award list");
        EXPECT_EQ(read_xls_outside(folder / "tmpfile.xls"),
                  (Cells{{"course", "client", "surname", "firstname", "compl_year", "issue_flag", "report_in",
                          "trogcourse"},
                         {"BAKE", "3", "MILLS", "CAT", "2000", "N", "2010", "1234      BAKE"}}));
        form.right_click("Award list");
        // Three lines are the heading and two rows: the right click also lists client 1, whose
        // award is of 2009.
        EXPECT_EQ(read_xls_outside(folder / "tmpfile.xls").size(), 3);
        form.click("Return");
    });
    EXPECT_THAT(column(on_disk(data.nat00130), &Completion::client), ElementsAre("1", "3"));
}

TEST_F(Completions, EachWayOfReachingACourseAdmitsItsOwnSet) {
    add(Course{.course = "ART", .qual = "514", .vet_flag = "N"});
    add(Course{.course = "CRAFT", .qual = "912", .vet_flag = "Y"});
    add(Course{.course = "DANCE", .qual = "991", .vet_flag = "Y"});
    add(Course{.course = "EMPTY", .vet_flag = "Y"});
    // The script runs after this function has returned, so it holds its own copy of the expected
    // courses.
    const auto will_see = [&](auto courses) {
        user.will([=](OpenForm& list) {
            EXPECT_THAT(list.column("course"), courses);
            list.pick();
        });
    };
    user.open(nat130, [&](OpenForm& form) {
        form.click("Edit");
        form.click("Next");
        // Next passes over CRAFT, whose qual is 912.
        EXPECT_EQ(form.value("course"), "DANCE");
        will_see(ElementsAre("BAKE", "DANCE"));
        form.click("Course id");
        // An entry that is not accepted opens another list than the button does: ART and EMPTY are
        // in it, DANCE is not.
        will_see(ElementsAre("ART", "BAKE", "EMPTY"));
        form.enter("course", "dance");
        EXPECT_EQ(form.value("course"), "EMPTY");
    });

    data.nat00030.clear();
    add(Course{.course = "DANCE", .qual = "991", .vet_flag = "Y"});
    user.open(nat130, [&](OpenForm& form) {
        // With DANCE as the only course this list is empty, and the typed code is then allowed to
        // stand.
        will_see(ElementsAre());
        form.enter("course", "dance");
        EXPECT_EQ(form.value("course"), "DANCE");
    });

    data.nat00030.clear();
    user.open(nat130, [](OpenForm& form) { form.click("Award"); });
    EXPECT_EQ(user.last_notice(), "Course not yet defined !! press [Enter] to continue");
}

TEST_F(Completions, TheAmendmentChangesTheRowThatItShowsAndNoOther) {
    // Client 2 has two rows, so a change that went by client and course alone could hit the wrong
    // one.
    hold("2", "2009");
    hold("1", "2010");
    hold("2", "2010");
    user.will([&](OpenForm& form) {
        form.enter("compl_year", "1999");
        EXPECT_EQ(user.last_message(), "The Completed year is out of range !!");
        EXPECT_EQ(form.focus(), "compl_year");
        // Never saved: Browse leaves this row, and its year is still 2010 at the end.
        form.enter("compl_year", "0");

        user.will_pick("2");
        form.click("Browse");
        user.will_confirm();
        form.click("Delete");
        // The third row is marked, not the 2009 row of the same client.
        EXPECT_TRUE(data.nat00130.is_marked(data.nat00130.at(2)));
        // A single digit is completed to a year, here 2008. Save then stores it and recalls the
        // deleted row.
        form.enter("compl_year", "8");
        user.will_pick("N");
        form.enter("issue_flag", "");
        form.click("Save");
        EXPECT_EQ(user.last_notice(), "Data is being recalled back ");
    });
    user.open(nat130, [](OpenForm& form) { form.click("Edit"); });
    EXPECT_THAT(column(data.nat00130.all(), &Completion::compl_year), ElementsAre("2009", "2010", "2008"));
    EXPECT_THAT(column(data.nat00130.all(), &Completion::issue_flag), ElementsAre("Y", "Y", "N"));
}

}  // namespace
}  // namespace quendra::enrolments
