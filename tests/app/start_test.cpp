// The program from its start to Exit.
#include "app/qndvet.h"
#include "app/start_up.h"
#include "platform/new_file.h"
#include "support/scripted_user.h"

namespace quendra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs the program from start to end. What is to happen in the menu is handed over before the
// program opens, because the menu comes up while open() is still running. The first form shows
// three parts of the version, though four are passed in.
struct Program : UserTest {
    void start(Action in_menu = [] {}) {
        user.will_use_menu(std::move(in_menu));
        user.open([](Desk& desk, Database& tables) { qndvet(desk, tables, "6.10.200.3000"); },
                  [](OpenForm& mainform) {
                      EXPECT_TRUE(mainform.shows("Quendra Ver 6.10.200"));
                      mainform.click("OK");
                  });
    }
};

TEST_F(Program, OnlyTheFirstStartMakesTheFoldersAndOneThatFailsDoesNotStopIt) {
    // The folder in small letters counts as IMPORT, so no second one is made beside it. The plain
    // file named REPORTS makes that one folder fail, and the others must still appear.
    make_folder(folder / "import");
    write_file(real_disk(), folder / "REPORTS", "in the way");
    start();
    EXPECT_THAT(user.take_failure(), HasSubstr("REPORTS"));
    EXPECT_TRUE(folder_exists(folder / "EXPORT") && folder_exists(folder / "BACKUP"));
    EXPECT_FALSE(folder_exists(folder / "IMPORT"));
    EXPECT_EQ(on_disk(data.nat00000)[5].detail2, "Quendra Ver 6.10.200.3000");

    user.notices.clear();
    // REPORTS is still no folder, yet the second start neither tries again nor gives a notice.
    start();
    EXPECT_THAT(user.notices, ElementsAre());
}

// Client 1 has two classes of course C, started on 01022010 and 31122009, and both get the earlier
// date, although it is the greater as text. ALONE has no course, so it is grouped by module M,
// which COURSE1 shares: it gets 01022010, not its own 01032010. An unknown class and the
// incomplete date 0101 stay empty.
TEST_F(Program, CommencementDatesAreFilledOnceFromTheEarliestStartOfEachGroup) {
    add(Class{.class_ = "COURSE1", .course = "C", .module = "M"});
    add(Class{.course = "C", .module = "N", .class_key = "9999      20091COURSE2"});
    add(Class{.class_ = "ALONE", .module = "M"});
    add(Enrolment{.client = "1", .enrl_start = "01022010", .class_ = "COURSE1"});
    add(Enrolment{.client = "1", .enrl_start = "31122009", .class_key = "9999      20091COURSE2"});
    add(Enrolment{.client = "1", .enrl_start = "01032010", .class_ = "ALONE"});
    add(Enrolment{.client = "1", .enrl_start = "01012010", .class_ = "NOCLASS"});
    add(Enrolment{.client = "2", .enrl_start = "0101", .class_ = "COURSE1"});
    add(Enrolment{.client = "2", .enrl_start = "05052010", .class_ = "ALONE"});
    popcrscom(data);
    // Added after the first run, this enrolment stays empty through the second, which shows that
    // the filling happens only once.
    add(Enrolment{.client = "3", .enrl_start = "01022010", .class_ = "COURSE1"});
    popcrscom(data);
    EXPECT_THAT(column(data.nat00120.all(), &Enrolment::crscomm),
                ElementsAre("31122009", "31122009", "01022010", "", "", "05052010", ""));
}

TEST_F(Program, AnEntryThatLacksItsDataOpensNoForm) {
    // A location does exist, but under this trog it does not satisfy the entries below.
    add(Location{.trog = "9999", .tpl = "FOREIGN"});
    start([&] {
        for (const char* entry :
             {"Course", "Module", "Class", "Client", "Enrolment Entry", "Issue Qualification"}) {
            user.select({"Enrolment", entry});
            EXPECT_EQ(user.last_message(), "Must define The Training Location first !");
        }
        data.nat00000.set(Setting::collection, &ControlRecord::trog, "");
        user.select({"Training organisation"});
        EXPECT_EQ(user.last_message(), "Must use the System Control screen to define the Trog !");

        // Emptied only now, since the earlier entries are expected to stop at other messages. This
        // lack is reported as a notice, not as a message.
        data.nat00010.clear();
        for (const auto& entry : std::initializer_list<std::vector<std::string>>{
                 {"Export"}, {"Reports", "Quality reports"}, {"Reports", "Standard reports"}}) {
            user.select(entry);
            EXPECT_EQ(user.last_notice(), "System Error ! You must define the Training Organisation first !");
        }
    });
}

TEST_F(Program, ExitPacksTheNatTablesAndEndsEvenWhenItCannot) {
    data.nat00080.mark(add(Client{"GONE"}));
    data.nat00000.set(data.nat00000.last(), &ControlRecord::stat_group, "");
    // With one table's file moved away, packing must fail. Exit still quits, and the marked client
    // remains in its file.
    real_disk().rename(folder / "nat00130.dbf", folder / "aside");
    start([&] {
        user.select({"Exit"});
        EXPECT_THAT(user.take_failure(), HasSubstr("nat00130.dbf"));
        EXPECT_TRUE(user.quitting());
        EXPECT_EQ(on_disk(data.nat00080).size(), 1);

        // With the file back in place, a second Exit can finish the packing, so the marked row is
        // gone once start() returns.
        real_disk().rename(folder / "aside", folder / "nat00130.dbf");
        user.select({"Exit"});
    });
    EXPECT_EQ(on_disk(data.nat00080).size(), 0);
    EXPECT_EQ(on_disk(data.nat00000).front().misc2, "NAT");
}

}  // namespace
}  // namespace quendra
