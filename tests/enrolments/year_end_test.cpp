// Carry forward and purge, and that no action over many rows is ever half done.
#include "college.h"
#include "support/faulty_disk.h"
#include "support/outside_readers.h"

namespace quendra::enrolments {
namespace {

// Runs the carry and deletex programs on a small college and checks which enrolments and classes
// are left. The carry program works in two steps: the view button writes a summary of continuing
// enrolments, and Update reads it, so view has to come before update. Both programs change rows
// only after confirm has been typed. The last test repeats them on copies of the folder with a
// disk that fails at one step after another.
constexpr const char* view_button = "View 0utcome \"70 \" ";

void confirm_and(OpenForm& form, const char* button) {
    form.enter("confirmx", "confirm");
    form.click(button);
}

struct YearEnd : College {
    // Outcome 70 and an end date in 2011, past the 2010 collection, make a sound row a continuing
    // one. The added row is returned so that a caller can mark it as deleted.
    const Enrolment& continuing(const char* in_class, const char* client) {
        Enrolment row = sound(in_class, client);
        row.outcome = "70";
        row.enrl_end = "28022011";
        return add(row);
    }

    void view() {
        // Queued first, because the button opens a list that has to be dismissed before the form
        // can go on.
        user.will_cancel();
        user.open(carry, [](OpenForm& form) { form.click(view_button); });
    }

    std::string update() {
        user.open(carry, [](OpenForm& form) { confirm_and(form, "Update"); });
        return user.last_notice();
    }
};

// ADAMS has 20, L and 30062011 of its own, but the carried row gets 10, P and 28022011, the same
// as the new class row. Commence turns from 3 to 4, while contract, pci and hours attended are
// kept.
TEST_F(YearEnd, ContinuingEnrolmentsGoOnWithTheValuesOfTheirClassesFirst) {
    continuing("A", "1");
    add(Enrolment{"ADAMS",    "BEN", "2",    "20", "70",       "0099", "3", "L", "H",  "01042010",
                  "30062011", "OK",  "LOC",  "C",  "A",        "",     "",  "D", "02", "0137",
                  "E",        "F",   "0030", "Y",  "01032010", "Y",    "Y", "02"});
    add(sound("A", "3"));
    view();
    EXPECT_EQ(read_dbf_outside(folder / "cont_dtl.dbf").size(), 3);
    EXPECT_EQ(update(), "Processing completed  sucessfully !! ");
    // A second run must add nothing. The count stays at five: three rows from 2010, and two
    // carried, since client 3 with outcome 20 does not continue.
    update();

    const std::string key = "1234      20111A";
    ASSERT_EQ(on_disk(data.nat00120).size(), 5);
    EXPECT_EQ(on_disk(data.nat00120).back(),
              (Enrolment{"ADAMS",    "BEN",      "2", "10", "",     "",  "4", "P",           "",
                         "01032010", "28022011", "",  "",   "C",    "A", key, "1234      2", "D",
                         "02",       "0137",     "E", "F",  "0030", "Y"}));
    EXPECT_THAT(on_disk(data.nat00070),
                ElementsAre(testing::_, Class{"A", "MORNING", "", "BAKE", "OVEN", "P", "10", "0040",
                                              "01032010", "28022011", "", key}));
}

TEST_F(YearEnd, WhatIsCarriedDependsOnTheClassTheSummaryAndTheNextYear) {
    add(Class{.class_ = "MODULE", .module = "OVEN"});
    add(Class{.class_ = "BEGUN", .course = "BAKE"});
    add(Class{.class_ = "LATE", .course = "BAKE"});
    add(Class{.class_ = "A", .class_key = "1234      20111A"});
    // Class BEGUN already has an enrolment for 2011, so client 1 of that class must not be carried
    // into it.
    add(Enrolment{.client = "9", .class_ = "BEGUN", .class_key = "1234      20111BEGUN"});
    for (const char* in_class : {"A", "MODULE", "BEGUN", "NO CLASS"}) continuing(in_class, "1");
    data.nat00120.mark(continuing("A", "3"));
    view();
    // Both rows come after the summary was written. Client 2 is still carried because class A is
    // in the summary, but client 3 is not, because LATE is missing from it.
    continuing("A", "2");
    continuing("LATE", "3");
    update();

    EXPECT_THAT(column(data.nat00120.by_class_key.starting_with("1234      2011"), &Enrolment::client),
                ElementsAre("1", "2", "9"));
    // MODULE and BEGUN get a class row for 2011 although no enrolment went with them, and A, which
    // had one, does not get a second.
    EXPECT_THAT(column(data.nat00070.by_class_key.starting_with("1234      2011"), &Class::class_),
                ElementsAre("A", "BEGUN", "MODULE"));
}

TEST_F(YearEnd, UpdateNeedsTheWordAndASummaryOfThisCollection) {
    user.open(carry, [](OpenForm& form) { form.click("Update"); });
    EXPECT_EQ(user.last_notice(), "Error- CONFIRM missing");
    EXPECT_EQ(update(), "You must run the [Report] first !! ");
    view();
    EXPECT_EQ(update(), "No record found in the admended file, no data being carry forward ! ");
    continuing("A", "1");
    view();
    // Changes the reference year after the summary was made, so the two no longer agree.
    data.nat00000.set(Setting::collection, &ControlRecord::ref_year, "2009");
    // Drops the earlier notices, so that the comparison below sees just the two from this update.
    user.notices.clear();
    update();
    EXPECT_THAT(user.notices, ElementsAre("Error !! The existing file doesn't tie to the system file ",
                                          "You must run the [Report] first !! "));
    EXPECT_EQ(on_disk(data.nat00120).size(), 1);
}

TEST_F(YearEnd, PurgeRemovesTheCollectionAndWhateverElseWasDeleted) {
    add(sound("A", "1"));
    add(Class{.class_ = "G", .class_key = "1234      20102G"});
    add(Enrolment{.client = "2", .class_key = "1234      20102G"});
    // Client 3 belongs to another collection and goes only because it is marked; client 2 of the
    // same class has to stay.
    data.nat00120.mark(add(Enrolment{.client = "3", .class_key = "1234      20102G"}));
    user.open(deletex, [&](OpenForm& form) {
        form.click("Delete it");
        EXPECT_EQ(user.last_notice(), "Error !! You must confirm your entry");
        EXPECT_EQ(stored(&Enrolment::client).size(), 3);
        confirm_and(form, "Delete it");
    });
    EXPECT_THAT(stored(&Enrolment::client), ElementsAre("2"));
    EXPECT_THAT(column(on_disk(data.nat00070), &Class::class_), ElementsAre("G"));
}

TEST_F(YearEnd, AFailureAtAnyStepLeavesAllOrNothing) {
    continuing("A", "1");
    view();
    for (const auto& [program, button] : {std::pair{&carry, "Update"}, {&deletex, "Delete it"}}) {
        // Each round makes a later disk step fail. The loop ends with the first round in which the
        // program finishes before the failing step is reached.
        for (int step = 0, struck = true; struck; ++step) {
            // A fresh copy for each round, so every attempt starts from the same rows and the
            // summary written by view.
            const ScratchFolder copy;
            std::filesystem::copy(folder, copy.path(), std::filesystem::copy_options::recursive);
            FaultyDisk disk;
            Database faulty{copy.path(), disk};
            ScriptedUser unlucky{faulty};
            unlucky.open(program, [&](OpenForm& form) {
                // Arranged after the form is open, so that the steps are counted from the
                // confirmed action.
                disk.arrange(Fault::fails, step);
                confirm_and(form, button);
                struck = disk.struck();
                disk.repair();
            });
            const std::size_t rows = on_disk(faulty.nat00120).size();
            // No reported failure means that the work was done: carry leaves two enrolments and
            // deletex none.
            if (unlucky.take_failure().empty()) {
                EXPECT_EQ(rows, program == carry ? 2 : 0) << button << step;
            }
            // Holds after a failure as well. One class goes with one enrolment, so the counts are
            // 1 and 1 untouched, 2 and 2 carried, or 0 and 0 purged, and a half-done run would
            // make them differ.
            EXPECT_EQ(on_disk(faulty.nat00070).size(), rows) << button << step;
        }
    }
}

}  // namespace
}  // namespace quendra::enrolments
