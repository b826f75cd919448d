// The index rebuild and the referential tidy.
#include "shell/rebuild.h"
#include "shell/tidy.h"
#include "support/scripted_user.h"

namespace quendra {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Runs the index rebuild and the referential tidy on rows made for each test, and compares what
// the files hold afterwards. rebuild_in stores the mode in the settings, where the rebuild finds
// it; tidy names the table whose dependants are to be checked. Both run through the user, which
// commits the added rows first. The files still hold marked rows until a rebuild packs them, and
// the tidy treats such a row as present, so the order of the two matters.
struct Housekeeping : UserTest {
    void rebuild_in(std::string_view mode) {
        data.nat00000.set(Setting::collection, &ControlRecord::misc2, mode);
        user.run([](Desk& desk, Database& tables) { rebuild(desk, tables); });
    }
    void tidy(const TableFile& table) {
        user.run([&](Desk& desk, Database& tables) { tidy_after(desk, tables, table); });
    }
};

TEST_F(Housekeeping, EachRebuildModeDoesItsOwnSteps) {
    data.nat00080.mark(add(Client{"GONE"}));
    // A comments row without any comment goes in the NAT mode, while the one with text stays.
    data.nat00081.append({"EMPTY"});
    data.nat00081.append({.trogclient = "KEPT", .comment3 = "Rings on Mondays"});
    data.l_fund.mark(data.l_fund.append({"OLD"}));
    add(Module{.module = "HOBBY", .vet_flag = "Y", .acfe = "F"});
    // The same hobby module under another organisation must keep its vet_flag when the first one
    // turns to N.
    add(Module{.vet_flag = "Y", .acfe = "F", .trogmodule = "9999      HOBBY"});
    // Two classes without a course, one in the current collection and one in 2009. Only the first
    // one's enrolment may change, from 3 to 8.
    for (const std::string& key : {sysclass + "ALONE", systrog + "20091ALONE"}) {
        add(Class{.class_key = key});
        add(Enrolment{.commence = "3", .class_key = key});
    }
    // This class has a course, so its enrolment keeps 3 although it is in the current collection.
    add(Class{.class_ = "INCOURSE", .course = "C"});
    add(Enrolment{.commence = "3", .class_ = "INCOURSE"});

    rebuild_in("");
    EXPECT_THAT(user.notices, ElementsAre("Please Wait, processing house keeping "));
    // The marked client is still in the file: the plain mode packs nothing here.
    EXPECT_EQ(on_disk(data.nat00080).size(), 1);

    user.notices.clear();
    rebuild_in("NAT");
    EXPECT_THAT(user.notices, ElementsAre("Please Wait, processing house keeping ",
                                          "Please Wait, House keeping for the Nat files "));
    EXPECT_EQ(on_disk(data.nat00080).size(), 0);
    EXPECT_THAT(column(on_disk(data.nat00081), &ClientComments::trogclient), ElementsAre("KEPT"));
    // The NAT mode leaves the hobby modules alone; only ALL turns the first to N.
    EXPECT_THAT(column(on_disk(data.nat00060), &Module::vet_flag), ElementsAre("Y", "Y"));

    user.notices.clear();
    rebuild_in("ALL");
    EXPECT_THAT(user.notices,
                ElementsAre("Please Wait, processing house keeping ",
                            "Please Wait, House keeping for the Parameter files ",
                            "Please Wait, House keeping for the Victoria State Parameter files ",
                            "Please Wait, House keeping for the Nat files ",
                            "Please Wait, Tidy up the Hobby courses ",
                            "Please Wait, Tidy up the Commencing Enrolments "));
    EXPECT_THAT(column(on_disk(data.nat00060), &Module::vet_flag), ElementsAre("N", "Y"));
    EXPECT_THAT(column(on_disk(data.nat00120), &Enrolment::commence), ElementsAre("8", "3", "3"));
    // OLD is marked but still in the file, so even ALL leaves this table unpacked.
    EXPECT_EQ(on_disk(data.l_fund).size(), 1);
}

TEST_F(Housekeeping, TheTidyRemovesClassesWithoutTheirParentAndThenTheirEnrolments) {
    add(Location{.tpl = "L"});
    // A marked course still counts as a parent, so SOUND and the completion of C must survive.
    data.nat00030.mark(add(Course{"C"}));
    add(Module{"M"});
    const auto add_class = [&](Class row) {
        // The enrolment takes its key from the stored class, which ties the two together. Its
        // trogclient begins as the first ten characters of the given key, "9999      " for
        // FOREIGN, and is empty where none was given.
        add(Enrolment{.class_ = row.class_,
                      .class_key = add(row).class_key,
                      .trogclient = row.class_key.substr(0, 10)});
    };
    add_class({"SOUND", "", "L", "C", "M"});
    // An empty course is allowed, unlike the empty module of NOMODULE below.
    add_class({"ALONE", "", "L", "", "M"});
    // The class lies in 2005, which shows that the tidy is not limited to the current collection.
    add_class({.class_ = "NOPLACE", .tpl = "X", .module = "M", .class_key = systrog + "20052NOPLACE"});
    add_class({"NOCOURSE", "", "L", "X", "M"});
    add_class({"NOMODULE", "", "L", "C", ""});
    // None of its parents exist, but it belongs to another organisation and must stay.
    add_class({.class_ = "FOREIGN", .class_key = "9999      20101FOREIGN"});
    add(Completion{"C"});
    add(Completion{"X"});

    std::vector<std::string> left{"SOUND", "ALONE", "NOPLACE", "NOCOURSE", "NOMODULE", "FOREIGN"};
    // Each round tidies after one parent table and may take just one class with its enrolment.
    // NOCOURSE, for one, has to outlive the first round.
    for (const auto& [table, lost] : std::initializer_list<std::pair<const TableFile*, const char*>>{
             {&data.nat00020, "NOPLACE"}, {&data.nat00030, "NOCOURSE"}, {&data.nat00060, "NOMODULE"}}) {
        tidy(*table);
        std::erase(left, lost);
        EXPECT_THAT(column(on_disk(data.nat00070), &Class::class_), ElementsAreArray(left));
        EXPECT_THAT(column(on_disk(data.nat00120), &Enrolment::class_), ElementsAreArray(left));
    }
    EXPECT_THAT(column(on_disk(data.nat00130), &Completion::course), ElementsAre("C"));
    EXPECT_EQ(user.last_notice(), "Please Wait ! System Integrity validation from NAT00060");
}

TEST_F(Housekeeping, ADeletedClientsRowsStayUntilTheClientHasBeenPackedAway) {
    // Marked but not packed, so the client still counts as a parent.
    data.nat00080.mark(add(Client{.client = "GONE", .disab_flag = "Y"}));
    add(Client{.client = "WELL", .disab_flag = "N", .prior_edu = "Y"});
    for (const char* client : {"GONE", "WELL"}) {
        add(Enrolment{.client = client});
        data.nat00090.append({.client = client, .trogclient = systrog + client});
        data.nat00100.append({.client = client, .trogclient = systrog + client});
    }

    tidy(data.nat00080);
    EXPECT_EQ(on_disk(data.nat00120).size(), 2);
    // WELL's flag is N, so its disability row goes, while GONE's Y keeps its own. With prior
    // education it is the other way round.
    EXPECT_THAT(column(on_disk(data.nat00090), &Disabilities::client), ElementsAre("GONE"));
    EXPECT_THAT(column(on_disk(data.nat00100), &PriorEducation::client), ElementsAre("WELL"));

    // The rebuild packs GONE away, and only after that may the tidy take its enrolment and
    // disability rows.
    rebuild_in("NAT");
    tidy(data.nat00080);
    EXPECT_THAT(column(on_disk(data.nat00120), &Enrolment::client), ElementsAre("WELL"));
    EXPECT_EQ(on_disk(data.nat00090).size(), 0);
}

}  // namespace
}  // namespace quendra
