// The amendment form and the global update.
#include "college.h"

namespace quendra::enrolments {
namespace {

// Drives the amendment form and the global update through a scripted user, then checks the boxes,
// the messages and the stored rows. The fixture puts client 1 into class A, and a test adds more
// enrolments before it opens a form. Answers to lists and questions are queued first, as the step
// that opens a list or question runs it at once. Typed values count for nothing in the file until
// Save or Update, so several tests end by reading the rows back after the form has closed.
struct Amending : College {
    Amending() { add(sound("A", "1")); }
};

TEST_F(Amending, TheFundingOpensAndBlanksTheBoxesThatDependOnIt) {
    amend([&](OpenForm& form) {
        // Enters a funding code and returns the names of the boxes then open, in the fixed order
        // of the loop. A blank follows each name, which is why the expected texts end in one.
        const auto open_boxes = [&](const char* st_fund) {
            form.enter("st_fund", st_fund);
            std::string open;
            for (const std::string box : {"contractid", "pci", "pcsi", "eligexem", "anzsic"}) {
                if (form.offers(box)) open += box + ' ';
            }
            return open;
        };
        EXPECT_EQ(open_boxes("l"), "contractid pci eligexem ");
        EXPECT_EQ(form.focus(), "contractid");
        form.enter("contractid", "c");
        form.enter("pci", "e");
        form.enter("eligexem", "y");

        EXPECT_EQ(open_boxes("lq"), "contractid eligexem ");
        EXPECT_EQ(form.focus(), "pr_outcome");
        // A closed box can keep its value: LQ shuts pci, yet its E is still there. PSG, in
        // contrast, empties the contractid that it closes.
        EXPECT_EQ(form.value("pci"), "E");
        EXPECT_EQ(open_boxes("psg"), "pci pcsi eligexem anzsic ");
        EXPECT_EQ(form.value("contractid"), "");
        EXPECT_EQ(open_boxes("ssg"), "anzsic ");
        // The two values are joined, so N means that one box is empty and the other holds N. The E
        // and the Y typed above are both gone.
        EXPECT_EQ(form.value("pci") + form.value("eligexem"), "N");

        // The same code has two effects. Typed, it leaves vetis at the N of the sound row; picked
        // from the list that a blank entry opens, it turns vetis to Y.
        form.enter("st_fund", "z20");
        EXPECT_EQ(form.value("vetis"), "N");
        user.will_pick("Z20");
        form.enter("st_fund", "");
        EXPECT_EQ(form.value("vetis"), "Y");
    });
}

TEST_F(Amending, OutcomeDeliveryAndHoursFollowEachOther) {
    amend([&](OpenForm& form) {
        form.enter("hourattend", "7");
        form.enter("outcome", "4");
        form.enter("sch_hr", "1001");
        EXPECT_EQ(user.last_message(), "The Value is quite large !!");
        // A short number is filled up with zeros to four digits, so 7 is kept as 0007.
        EXPECT_EQ(form.value("hourattend"), "0007");
        form.enter("outcome", "40");
        form.enter("sch_hr", "12");
        form.tab();
        EXPECT_EQ(user.last_message(), "data must be 4 digit numeric code");
        // The focus rests on hourattend, not on the sch_hr box typed last, so the script gives the
        // hours attended before it goes on.
        EXPECT_EQ(form.focus(), "hourattend");
        form.enter("hourattend", "3");

        form.enter("outcome", "6");
        // The joined text is the delivery mode 90 followed by the hours 0000. This outcome fills
        // both boxes itself and closes them.
        EXPECT_EQ(form.value("dsi") + form.value("sch_hr"), "900000");
        EXPECT_FALSE(form.offers("dsi") || form.offers("sch_hr"));
        form.enter("outcome", "9");
        EXPECT_EQ(form.value("dsi"), "");
        EXPECT_TRUE(form.shows("Outcome code not available yet"));
        // Queued before the entry of 90, which opens this list. 90 is not among its codes, so it
        // cannot be chosen by hand.
        user.will([](OpenForm& list) {
            EXPECT_THAT(list.column("code"), ElementsAre("10", "20", "30", "40"));
            list.pick();
        });
        form.enter("dsi", "90");
        // The joined text is one code long: after the pick, one of the two boxes is blank.
        EXPECT_EQ(form.value("dsi") + form.value("outcome"), "10");
    });
}

TEST_F(Amending, TheDateBoxesCompleteInformAndLetGo) {
    // Each row gives a box, what is typed, what the box keeps and the message. The rows build on
    // each other, from 01032010 to 30062010, so their order matters. For example, day 0 makes the
    // later year 2010 an invalid date until day 1 mends it, and start year 9 clears the way for an
    // end in January 2010.
    const std::array<const char*, 4> cases[] = {
        {"start_dd", "0", "00", "Invalid day !!"},
        {"start_yy", "10", "2010", "Invalid date"},
        {"start_dd", "1", "01", ""},
        {"end_mm", "13", "13", "Invalid month"},
        {"end_mm", "1", "01", "Invalid date"},  // Said by the year box, on the way back.
        {"end_yy", "010", "2010", "Start activity date after End activity date"},
        {"start_yy", "9", "2009", ""},
        {"end_mm", "6", "06", ""},
        {"end_yy", "9", "2009", "Data outside the scope"},
        {"start_yy", "11", "2011", "Start activity date > End activity date"},
        {"end_yy", "", "", "Invalid year "},
        {"start_yy", "10", "2010", "Start activity date > End activity date"},
        {"end_yy", "11", "2011", "Non continous outcome must be completed within current collection year"},
        {"start_yy", "9", "2009", "Total activity more than maximum no of years!!"},
    };
    amend([&](OpenForm& form) {
        for (const auto& [box, typed, kept, message] : cases) {
            form.enter(box, typed);
            EXPECT_EQ(form.value(box), kept);
            EXPECT_EQ(user.last_message(), message) << box << ' ' << typed;
            // A bad value does not hold the user in its box; the focus moves on even after a
            // message.
            EXPECT_NE(form.focus(), box);
        }
        form.click("Save");
        // Drops what the first Save said, so that the count below covers the second refusal alone.
        user.messages.clear();
        form.click("Save");
        EXPECT_EQ(user.messages.size(), 1) << "no redisplay follows a refusal";
    });
}

TEST_F(Amending, AModuleOnlyClassCommencesNothingAndHasNoFeeHelp) {
    // Blanking the course of class A turns its enrolments into module-only ones.
    data.nat00070.set(data.nat00070.at(0), &Class::course, "");
    amend([&](OpenForm& form) {
        form.enter("vetfeeh", "Y");
        EXPECT_EQ(user.last_message(), "Vetfeeh cannot be 'Y' for Module-only enrolments");
        form.click("Save");
    });
    // Save turns the commence of 3 into 8, and vetfeeh stays N although Y was typed.
    EXPECT_EQ(stored(&Enrolment::commence).at(0) + stored(&Enrolment::vetfeeh).at(0), "8N");
}

TEST_F(Amending, SaveBringsADeletedEnrolmentBackAndReturnWritesNothing) {
    amend([&](OpenForm& form) {
        user.will_confirm();
        form.click("Delete");
        EXPECT_EQ(form.value("status"), "Deleted");
        // No confirmation is queued for this second Delete, as it ends in a notice.
        form.click("Delete");
        EXPECT_EQ(user.last_notice(), "Already deleted !");
        form.enter("outcome", "30");
        form.click("Save");
        EXPECT_EQ(user.last_notice(), "Data is being recalled back ");

        // Outcome 70 does not go with an activity that ends in 2010, so the first Return is
        // refused and the form stays open. With 81 it closes.
        form.enter("outcome", "70");
        form.click("Return");
        EXPECT_FALSE(form.closed());
        form.enter("outcome", "81");
        form.click("Return");
        EXPECT_TRUE(form.closed());
    });
    // Neither 70 nor 81 was followed by Save, so the 30 saved earlier remains.
    EXPECT_THAT(column(data.nat00120.all(), &Enrolment::outcome), ElementsAre("30"));
}

TEST_F(Amending, BrowseSetsTheOrderButNotThePlaceFromWhichNextSteps) {
    // The rows are stored in the order 1, 4, 3, 2, and the outcomes read back at the end follow
    // it.
    for (const char* client : {"4", "3", "2"}) add(sound("A", client));
    amend([&](OpenForm& form) {
        user.will_pick("3");
        form.click("Browse");
        form.enter("outcome", "30");
        form.click("Next");
        // In client order 2 follows 1, on whom the form opened. Stepping from the picked 3 would
        // have led to 4.
        EXPECT_EQ(form.value("client"), "2");

        user.will_pick("3");
        form.right_click("Browse");
        form.enter("outcome", "81");
        form.click("Save");
        form.screen.click_background();
        form.click("Prev");
        EXPECT_EQ(form.value("client"), "4");
    });
    // The 81 stands third, with client 3: Save does write to the enrolment that Browse picked.
    EXPECT_THAT(stored(&Enrolment::outcome), ElementsAre("20", "20", "81", "20"));
}

TEST_F(Amending, StepsPassOverDeletedEnrolmentsAndOtherClassesAndStayOnTheEnds) {
    for (const char* client : {"5", "2"}) add(sound("A", client));
    data.nat00120.mark(add(sound("A", "3")));
    add(sound("B", "4"));
    amend([&](OpenForm& form) {
        user.will_pick("2");
        form.click("Browse");
        // Client 3 is deleted and 4 is in class B, which leaves 1, 2 and 5. End goes to 5 although
        // 2 was stored after it, Prev from 5 falls to 2, and a step beyond either end stays where
        // it is.
        const std::pair<const char*, const char*> steps[] = {{"End", "5"},  {"Next", "5"}, {"Prev", "2"},
                                                             {"Next", "5"}, {"Top", "1"},  {"Prev", "1"}};
        for (const auto& [button, client] : steps) {
            form.click(button);
            EXPECT_EQ(form.value("client"), client) << button;
        }
    });
}

struct GlobalUpdate : Amending {};

TEST_F(GlobalUpdate, WritesTheFilledEntriesIntoTheClassesLiveEnrolments) {
    data.nat00120.mark(add(sound("A", "2")));
    add(sound("B", "3"));
    // A copy of the first row with just the three filled entries changed. Comparing the whole row
    // later also proves that blank entries leave their fields alone.
    Enrolment expected = data.nat00120.at(0);
    expected.outcome = "30";
    expected.anzsic = "02";
    expected.sch_hr = "0012";
    user.open(nat071g, [&](OpenForm& form) {
        const auto refusal = [&] {
            form.click("Update");
            return user.last_message();
        };
        EXPECT_EQ(refusal(), "No work to do !!");
        form.enter("dsi", "2");
        form.enter("anzsic", "02");
        EXPECT_EQ(refusal(), "must be a valid CLASS id ");
        user.will_pick("A");
        form.click("Class id");  // It empties the delivery mode, but not the ANZSIC.
        form.enter("outcome", "3");
        form.enter("sch_hr", "12");
        // Turns down what the unknown code X brings up. The expected row keeps its own funding, so
        // X must not be written.
        user.will_cancel();
        form.enter("st_fund", "X");
        EXPECT_EQ(refusal(), "Must enter 'CONFIRM' before Update");

        form.enter("enrl_start", "0103");
        EXPECT_EQ(user.last_message(), "Invalid entry !! ");
        form.screen.click_box(*form.screen.find("enrl_start"));
        EXPECT_EQ(user.last_message(), "Invalid entry !! ");
        // The dates must be both blank or both filled, so the bad one is taken out before the
        // update.
        form.enter("enrl_start", "");
        form.enter("confirmx", "confirm");
        EXPECT_EQ(refusal(), "");
        EXPECT_EQ(user.last_notice(), "Update completed !");
    });
    EXPECT_EQ(on_disk(data.nat00120).at(0), expected);
    // The second row is deleted and the third is of class B; both keep their 20.
    EXPECT_THAT(stored(&Enrolment::outcome), ElementsAre("30", "20", "20"));
}

TEST_F(GlobalUpdate, ClosesWhenThereIsNoClassAtAll) {
    data.nat00070.clear();
    user.open(nat071g, [&](OpenForm& form) {
        form.right_click("Class id");
        EXPECT_EQ(user.last_notice(), "No data in the file ");
        EXPECT_TRUE(form.closed());
    });
}

}  // namespace
}  // namespace quendra::enrolments
