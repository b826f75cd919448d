// How each place keeps the course commencement date.
#include "college.h"

namespace quendra::enrolments {
namespace {

// Plays one client's enrolments in several classes through each form that can change the course
// commencement date, and compares the dates on disk afterwards. The classes added here start in
// different months, and G carries a key of its own. Each helper opens a form, does one action and
// closes it. The dates come back as one text in stored order, so a single comparison shows which
// rows an action reached and which it left alone.
struct Commencement : College {
    Commencement() {
        add(Class{.class_ = "B", .course = "BAKE", .enrl_start = "01052010"});
        add(Class{.class_ = "C", .course = "BAKE", .enrl_start = "01062010"});
        add(Class{.class_ = "NEW", .course = "BAKE", .enrl_start = "01082010"});
        add(Class{.class_ = "G", .course = "BAKE", .class_key = "1234      20102G"});
    }

    void enrol(const char* in_class, const char* client, const char* start, const char* crscomm,
               const char* key = "") {
        Enrolment row = sound(in_class, client);
        row.enrl_start = start;
        row.crscomm = crscomm;
        row.class_key = key;
        add(row);
    }

    /// Day and month of each stored date.
    std::string dates() const {
        std::string text;
        // Four characters keep the day and month and drop the year: 01032010 gives "0103|", and a
        // blank date gives four blanks and the bar.
        for (const std::string& date : stored(&Enrolment::crscomm)) text += padded(date, 4) + '|';
        return text;
    }

    void enter() {
        user.open(nat120, [&](OpenForm& form) {
            // The entry has to add a row, so it needs a class without client 1. In the table below
            // that is NEW.
            form.click("End");
            user.will_mark({"1"});
            form.click("Enrolment Entry");
        });
    }

    void save_start(const char* month) {
        amend([=](OpenForm& form) {
            // Only the month changes, so "1" makes the start 01012010 and "4" makes it 01042010.
            form.enter("start_mm", month);
            form.click("Save");
        });
    }

    void erase() {
        amend([&](OpenForm& form) {
            user.will_confirm();
            form.click("Delete");
        });
    }

    void update(const char* in_class, const char* start) {
        user.open(nat071g, [=](OpenForm& form) {
            form.enter("class", in_class);
            form.enter("enrl_start", start);
            // The update refuses a start without an end, so a fixed end goes with every start.
            form.enter("enrl_end", "01122010");
            form.enter("confirmx", "confirm");
            form.click("Update");
        });
    }

    void by_hand() {
        user.open(edcrscom, [&](OpenForm& form) {
            form.click("code3");
            // Accepts the later date: 01092010 is after the dates on file, which the form queries.
            user.will_answer(true);
            form.enter("crscomm3", "01092010");
            form.click("Save ");
        });
    }
};

TEST_F(Commencement, ThePlacesDiffer) {
    // The columns are client 1 in A, B, C and G, then client 2 in B, then a row that the action
    // adds. Client 2 keeps 0107 throughout. An earlier start by Save reaches B and G but leaves
    // the blank date of C, while the update leaves G as well. The first case only commits, to give
    // the dates to compare with.
    const struct {
        const char* place;
        Action act;
        const char* dates;
    } cases[] = {
        // clang-format off
        //                                                      A    B    C    G    2:B  new
        {"nothing",          [&] { data.commit(); },           "0103|0107|    |0107|0107|"},
        {"entry",            [&] { enter(); },                 "0103|0103|    |0103|0107|0103|"},
        {"save, later",      [&] { save_start("4"); },         "0103|0107|    |0107|0107|"},
        {"save, earlier",    [&] { save_start("1"); },         "0101|0101|    |0101|0107|"},
        {"update, later",    [&] { update("C", "15062010"); }, "0103|0107|1506|0107|0107|"},
        {"update, earlier",  [&] { update("A", "15012010"); }, "1501|1501|    |0107|0107|"},
        {"class copy",       [&] { copy("A", "NEW"); },        "0102|0102|    |0102|0107|0102|"},
        {"by hand",          [&] { by_hand(); },               "0109|0109|0109|0109|0107|"},
        {"delete, not first", [&] { erase(); },                "0103|0107|    |0107|0107|"},
        // clang-format on
    };
    for (const auto& [place, act, expected] : cases) {
        // Each case starts from the same five rows, whatever the one before has written.
        data.nat00120.clear();
        enrol("A", "1", "01032010", "01032010");
        enrol("B", "1", "01052010", "01072010");
        enrol("C", "1", "01062010", "");
        enrol("G", "1", "01022010", "01072010", "1234      20102G");  // Of another collection.
        enrol("B", "2", "01052010", "01072010");
        act();
        EXPECT_EQ(dates(), expected) << place;
    }
}

TEST_F(Commencement, DeletingTheStrictlyFirstEnrolmentMovesTheDateOn) {
    // The date moves only if the deleted row's own date is its start, 01032010, and the next start
    // is later. So 01052010 goes into B and C, but an equal or blank next start, or an own date of
    // 01022010, changes nothing. The deleted row stays on disk and still comes first in the text.
    const std::array<const char*, 3> cases[] = {
        // Its own date, the next start, and the dates afterwards.
        {"01032010", "01052010", "0103|0105|0105|"},
        {"01032010", "01032010", "0103|0101|    |"},
        {"01032010", "", "0103|0101|    |"},
        {"01022010", "01052010", "0102|0101|    |"},
    };
    for (const auto& [own, next_start, expected] : cases) {
        data.nat00120.clear();
        enrol("A", "1", "01032010", own);
        enrol("B", "1", next_start, "01012010");
        enrol("C", "1", "01062010", "");
        erase();
        EXPECT_EQ(dates(), expected);
    }
}

TEST_F(Commencement, ABlankDateIsShownAsTheEarliestStartAndStoredOnlyBySave) {
    enrol("A", "1", "01032010", "");
    enrol("B", "1", "01022010", "01012010");
    amend([&](OpenForm& form) {
        EXPECT_EQ(form.value("crscomm"), "01022010");
        // Read from disk while the form is open: the date shown has not been written yet.
        EXPECT_EQ(dates(), "    |0101|");
        form.click("Save");
    });
    // The date is taken from the starts, so A gets 0102 and not the 0101 that B holds. B keeps its
    // earlier date.
    EXPECT_EQ(dates(), "0102|0101|");
}

TEST_F(Commencement, ByHandOnlyTheRowsShownAreWrittenAndALaterDateIsQueried) {
    add(Class{.class_ = "M", .module = "OVEN", .enrl_start = "01042010"});
    enrol("A", "1", "01032010", "01032010");
    enrol("M", "1", "01042010", "01042010");
    enrol("A", "2", "01032010", "01022010");
    user.open(edcrscom, [&](OpenForm& form) {
        // The date box of a line opens only after its code button has been clicked.
        EXPECT_FALSE(form.offers("crscomm2"));
        form.click("code2");
        EXPECT_TRUE(form.shows("USE AN OVEN"));
        EXPECT_THAT(form.column("class"), ElementsAre("A", "M"));
        // Refusing puts the old 01042010 back and returns the focus to the box. The question
        // compares with 01032010, the date of the first line, and not with the line's own.
        user.will_answer(false);
        form.enter("crscomm2", "02032010");
        EXPECT_EQ(user.last_message(),
                  "Date entered (02032010)is LATER than current DATE(01032010)\nContinue?");
        EXPECT_EQ(form.value("crscomm2"), "01042010");
        EXPECT_EQ(form.focus(), "crscomm2");

        form.enter("crscomm2", "01012010");
        // Leaving the client before Save gives up the typed 01012010, so all three dates stay as
        // they were.
        form.click("Next");
        form.click("Save ");
    });
    EXPECT_EQ(dates(), "0103|0104|0102|");

    data.nat00080.clear();
    user.run(edcrscom);
    EXPECT_EQ(user.last_message(), "No Clients");
}

}  // namespace
}  // namespace quendra::enrolments
