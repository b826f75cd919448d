// The course form, and through it the frame of every entry form.
#include "catalogue/forms.h"
#include "support/scripted_user.h"

namespace quendra::catalogue {
namespace {

using testing::ElementsAre;

// A sound course that differs only in its identifier, so tests can change one field or rely on the
// order of identifiers.
Course baking(std::string_view id) {
    return {id, "BAKING", "0100", "12", "514", "1101", "", "Y", "", "351111"};
}

struct CourseForm : UserTest {};

TEST_F(CourseForm, AFirstCourseIsKeyedAndSaved) {
    user.open(nat030, [&](OpenForm& form) {
        EXPECT_EQ(form.value("status"), "NEW");
        EXPECT_FALSE(form.offers("Top"));
        // The box refuses an identifier with a space as it is typed.
        EXPECT_FALSE(form.type("course", "A B"));
        // Entries are completed on the way to disk: 35 becomes 0035, 301 becomes 0301, and the
        // word baker finds occupation 351111 through the list.
        form.enter("course", "bake3");
        form.enter("coursename", "Baking");
        form.enter("curr_hr", "35");
        form.enter("recognite", "1");
        form.enter("qual", "514");
        form.enter("q_foe", "301");
        user.will([](OpenForm& list) {
            EXPECT_EQ(list.highlighted("detail"), "Baker");
            list.pick();
        });
        form.enter("anzsco", "baker");
        EXPECT_EQ(form.focus(), "Save");
        form.click("Save");
        EXPECT_EQ(user.last_notice(), "Data is being Added ");
        EXPECT_EQ(form.value("status"), "");
    });
    EXPECT_THAT(on_disk(data.nat00030), ElementsAre(Course{"BAKE3", "BAKING", "0035", "12", "514", "0301", "",
                                                           "Y", "1234      BAKE3", "351111"}));
}

TEST_F(CourseForm, SaveRefusesABlankOrDuplicateIdentifier) {
    add(baking("A"));
    // The same identifier in the accredited list lets the search below bring a duplicate into the
    // new row.
    data.acc00030.append(baking("A"));
    user.open(nat030, [&](OpenForm& form) {
        form.click("New");
        form.click("Save");
        EXPECT_EQ(user.last_message(), "All fields must be filled !");

        user.will([](OpenForm& find) {
            find.enter("sel_label4", "baking");
            // After the search text is entered, the focus is already on the button that runs the
            // search.
            find.click(find.focus());
        });
        form.click("Find an accrediated course");
        form.click("Save");
        EXPECT_EQ(user.last_message(), "Course already defined !");

        form.enter("course", "");  // All else is sound, but the organisation's key alone names no course.
        form.click("Save");
        EXPECT_EQ(user.last_message(), "All fields must be filled !");
    });
    EXPECT_EQ(on_disk(data.nat00030).size(), 1);
}

// Each step starts from the result of the one before, so the order matters. Qualification 999 sets
// recognition 14, and NONVET then turns the VET flag to N. Choosing 613 drops NONVET again, and
// typing NONVET against 613 clears both. At the end, recognition 12 clears 991, which belongs with
// 14.
TEST_F(CourseForm, TheClassificationStaysConsistent) {
    const struct {
        const char *box, *typed, *recognite, *qual, *anzsco, *vet_flag;
    } steps[] = {
        {"qual", "999", "14", "999", "351111", "Y"}, {"anzsco", "nonvet", "14", "999", "NONVET", "N"},
        {"qual", "613", "14", "613", "", "Y"},       {"anzsco", "NONVET", "14", "", "", "Y"},
        {"qual", "211", "12", "211", "", "Y"},       {"qual", "991", "14", "991", "", "Y"},
        {"recognite", "2", "12", "", "", "Y"},
    };
    add(baking("A"));
    user.open(nat030, [&](OpenForm& form) {
        for (const auto& step : steps) {
            SCOPED_TRACE(step.typed);
            form.type(step.box, step.typed);
            // The other boxes follow only when the typed one is left, so the focus is moved to a
            // neutral box before comparing.
            form.screen.go_to(*form.screen.find("coursename"));
            EXPECT_THAT((std::array{form.value("recognite"), form.value("qual"), form.value("anzsco"),
                                    form.value("vet_flag")}),
                        ElementsAre(step.recognite, step.qual, step.anzsco, step.vet_flag));
        }
    });
}

TEST_F(CourseForm, HoursKeepTheFocusUntilTheyAreSound) {
    add(baking("A"));
    // The limit lies at 6000: that value draws a warning and lets the focus go, while 6001 is
    // refused and holds it, as a blank does.
    user.open(nat030, [&](OpenForm& form) {
        for (const auto& [hours, message, focus] :
             {std::tuple{"", "data must be 4 digit numeric code", "curr_hr"},
              {"6001", "The Value is too large !!", "curr_hr"},
              {"6000", "The Value seems quite large !!", "recognite"},
              {"3000", "", "recognite"}}) {
            form.enter("curr_hr", hours);
            EXPECT_EQ(user.last_message(), message);
            EXPECT_EQ(form.focus(), focus);
        }
    });
}

TEST_F(CourseForm, NavigationStaysWithinTheOrganisationAndSurvivesADelete) {
    // Stored out of order on purpose, since navigation must go by identifier. Z belongs to
    // organisation 9999, so Next on C has to stay on C.
    for (const char* id : {"C", "A", "B"}) add(baking(id));
    add(Course{.course = "Z", .trogcourse = "9999      Z"});
    add(Class{.class_ = "OF_B", .course = "B"});
    user.open(nat030, [&](OpenForm& form) {
        for (const auto& [button, shown] :
             {std::pair{"Prev", "A"}, {"End", "C"}, {"Next", "C"}, {"Prev", "B"}}) {
            form.click(button);
            EXPECT_EQ(form.value("course"), shown);
        }
        user.will_confirm();
        form.click("Delete");
        EXPECT_EQ(form.value("status"), "Deleted");
        // Unlike rows that wait for a pack, the course has left the table as soon as the delete is
        // confirmed.
        EXPECT_THAT(column(on_disk(data.nat00030), &Course::course), ElementsAre("C", "A", "Z"));
        // No confirmation is queued, because a second Delete must stop at the notice.
        form.click("Delete");
        EXPECT_EQ(user.last_notice(), "Already deleted !");
        // The deleted B still serves as the position, so Next finds C.
        form.click("Next");
        EXPECT_EQ(form.value("course"), "C");
        form.click("Return");
    });
    EXPECT_EQ(data.nat00000[Setting::work_area].trog, "NAT00030");
    // The class that used course B has gone along with it.
    EXPECT_TRUE(on_disk(data.nat00070).empty());
}

}  // namespace
}  // namespace quendra::catalogue
