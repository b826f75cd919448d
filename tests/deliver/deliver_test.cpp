// The making of a working folder.
#include "deliver/deliver.h"

#include <map>
#include <set>

#include "platform/new_file.h"
#include "platform/programs.h"
#include "support/files.h"
#include "support/outside_readers.h"
#include "support/working_folder.h"

namespace quendra {
namespace {

// Checks a working folder as delivered: its control table, its code lists and the script that
// opens files on the desktop. The later tests run quendra-deliver as a separate program on a
// folder that does not exist yet, then again on one with lost or damaged files. They compare the
// contents before and after, byte for byte.
struct Delivered : testing::Test, WorkingFolder {};

TEST_F(Delivered, TheControlTableNamesTheOrganisationAndAwaitsTheFirstStart) {
    // The organisation code is padded to ten characters and followed by the year 2010 and a 1.
    // Other tests build their keys on this text.
    EXPECT_EQ(data.collection().sysclass(), "1234      20101");
    EXPECT_EQ(data.nat00000[Setting::collection].detail2, "TEST COLLEGE");
    EXPECT_THAT(column(data.nat00010.all(), &Organisation::trog_name), testing::ElementsAre("TEST COLLEGE"));
    EXPECT_EQ(data.nat00000[Setting::exports].stat_group, "5");
    EXPECT_EQ(data.nat00000[Setting::work_area].title, "WORK_AREA");
    EXPECT_EQ(data.nat00000[Setting::backup].detail2, "BACKUP\\");
    EXPECT_EQ(data.nat00000.last().stat_group, "0");
    EXPECT_FALSE(data.layout70.read().tmplate_on || data.layout80.read().tmplate_on ||
                 data.layout12.read().template_);
}

TEST_F(Delivered, TheListsHoldTheRowsThatOperationsRelyOn) {
    // Each of these codes must have exactly one row, with a blank state.
    for (const char* code : {"OSPC", "@@@@", "0000"}) {
        EXPECT_THAT(column(data.postcode.by_code.equal_to(code), &Postcode::state_id),
                    testing::ElementsAre(""));
    }
    for (const char* code : {"@@@@", "1201", "9700", "9701", "9702", "9799"}) {
        EXPECT_TRUE(data.language.by_code.contains(code)) << code;
    }
    for (const char* code : {"NONVET", "GEN19", "GEN20"})
        EXPECT_TRUE(data.anzsco.by_code.contains(code)) << code;
    EXPECT_TRUE(data.country.by_code.contains("@@@@") && data.country.by_code.contains("1101"));
    EXPECT_TRUE(data.st_fund.by_code.contains("P"));

    // Exact counts catch a row lost or doubled in the lists; a change to a list has to change its
    // number here. The 71 is used again where one table is replaced.
    EXPECT_EQ(data.q_foe.by_code.count(), 71);
    EXPECT_EQ(data.m_foe.by_code.count(), 356);
    EXPECT_EQ(data.anzsic.by_code.count(), 86);

    const auto families = [](const auto& table) {
        std::set<std::string> titles;
        for (const auto& row : table.all()) titles.insert(row.title.str());
        return titles;
    };
    EXPECT_THAT(families(data.classif2),
                testing::IsSupersetOf({"HSL", "LABOUR_FS", "STATE_ID", "ORGAN_TYPE", "RECOGNITE", "DELIVERY",
                                       "OUTCOME", "STUDY", "DISABLE"}));
    EXPECT_THAT(families(data.classif3), testing::IsSupersetOf({"QUAL", "PRIOR_EDU"}));
    EXPECT_THAT(families(data.classif8),
                testing::IsSupersetOf({"SEX", "INDIGENOUS", "DISABILITY", "PRIOR_EDU", "ATSCHOOL",
                                       "ENG_SPOKEN", "VET_FLAG", "M_U_FLAG", "COMMENCE", "FEE_TYPE", "VETIS",
                                       "ELIGEXEM", "VETFEEH", "ISSUE_FLAG"}));
}

// The category is no part of what makes a row a repeat, so the same place with two categories
// would fail.
TEST_F(Delivered, PostcodesAreInCapitalsWithoutRepeatsAndStreetDeliveryComesFirst) {
    std::set<std::string> seen;
    std::set<std::string> past_street_delivery;
    for (const Postcode& row : data.postcode.all()) {
        ASSERT_EQ(row.detail, upper(row.detail));
        ASSERT_TRUE(seen.insert(row.postcode + row.detail + row.state_id).second) << row.detail;
        // A postcode enters the set at its first row with a category. A row without one that
        // follows for the same postcode breaks the order.
        if (!row.category.blank()) past_street_delivery.insert(row.postcode.str());
        ASSERT_FALSE(row.category.blank() && past_street_delivery.contains(row.postcode.str()))
            << row.postcode;
    }
    EXPECT_GT(seen.size(), 18'000);
    // The fields join at full width, so the name must be padded to 50 to match.
    EXPECT_TRUE(seen.contains("3000" + padded("MELBOURNE", 50) + "02"));
}

TEST_F(Delivered, TheOpenerPassesTheFileInItsOwnLetterCaseToTheDesktop) {
    const ScratchFolder desktop;
    // Stands in for the desktop's own xdg-open and writes its argument to a file beside itself,
    // without a line end, so that the comparison is exact.
    write_file(real_disk(), desktop.path() / "xdg-open", "#!/bin/sh\nprintf %s \"$1\" >\"$0.got\"\n");
    make_executable(desktop.path() / "xdg-open");
    write_file(real_disk(), folder / "my list.xls", "");
    const auto open = [&](const char* name) {
        return run_program(
            {"env", "PATH=" + desktop.path().string() + ":/usr/bin:/bin", folder / "EXCEL.BAT", name}, "/");
    };

    EXPECT_FALSE(open("other.xls"));
    ASSERT_TRUE(open("MY LIST.XLS"));
    EXPECT_EQ(real_disk().read_all(desktop.path() / "xdg-open.got"), folder / "my list.xls");
}

struct Delivering : testing::Test {
    /// Runs the program quendra-deliver on the folder.
    bool run(Command options) const {
        // options is a copy, so putting the program and the folder in front leaves the caller's
        // list unchanged.
        options.insert(options.begin(), {QUENDRA_DELIVER, folder});
        return run_program(options, "/");
    }
    // Reads the files whole into a map by name, so two states of the folder compare with one ==.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : names_in(folder)) files[name] = real_disk().read_all(folder / name);
        return files;
    }

    // scratch must be declared before folder, whose initial value uses it. Neither new nor folder
    // exists yet, so delivery has to make both levels.
    ScratchFolder scratch;
    const Path folder = scratch.path() / "new" / "folder";
};

TEST_F(Delivering, AgainAddsMissingListsButTouchesNothingAndHidesNoLostTable) {
    ASSERT_TRUE(run({"--organisation", "ab12", "--name", "Café College"}));
    // Row 0 holds the column names. The code and the name are stored in capitals, with É as the
    // single byte C9.
    EXPECT_THAT(read_dbf_outside(folder / "nat00010.dbf").at(1),
                testing::IsSupersetOf({"AB12", "CAF\xC9 COLLEGE"}));

    // Of the three removed tables one comes back. country.dbf is still there as COUNTRY.DBF in
    // capitals, and nat00120.dbf holds entered data: an empty new one would hide the loss.
    for (const char* name : {"country.dbf", "nat00120.dbf", "acfe.dbf"}) real_disk().remove(folder / name);
    for (const char* name : {"COUNTRY.DBF", "nat00080.dbf", "EXCEL.BAT"})
        write_file(real_disk(), folder / name, "theirs");
    const auto before = contents();

    ASSERT_TRUE(run({"--organisation", "9999"}));
    auto after = contents();
    // erase returns 1 if acfe.dbf was made, and takes it out so that the rest can be compared with
    // the state before. That also shows that 9999 did not replace the organisation.
    EXPECT_EQ(after.erase("acfe.dbf"), 1);
    EXPECT_TRUE(after == before);
}

TEST_F(Delivering, OneTableReplacesThatCodeTableAndNoOther) {
    deliver(folder, {});
    for (const char* name : {"q_foe.dbf", "m_foe.dbf"}) write_file(real_disk(), folder / name, "damaged");
    auto before = contents();

    // nat00080 holds clients and is no code table, so it is refused. Q_FOE is accepted in
    // capitals.
    EXPECT_FALSE(run({"--table", "nat00080"}));
    ASSERT_TRUE(run({"--table", "Q_FOE"}));
    EXPECT_EQ(read_dbf_outside(folder / "q_foe.dbf").size(), 1 + 71);
    auto after = contents();
    // With the replaced table set back to its old text the maps must be equal, so m_foe.dbf is
    // still damaged.
    after["q_foe.dbf"] = "damaged";
    EXPECT_TRUE(after == before);
}

// The first code has 11 characters, one more than the key has room for. acfe is a list that
// delivery can make, but --table is refused where there is no folder yet.
TEST_F(Delivering, BadOptionsMakeNothing) {
    for (const Command& options : std::vector<Command>{{"--organisation", "12345678901"},
                                                       {"--name", " "},
                                                       {"--name"},
                                                       {"--force"},
                                                       {"--table", "acfe"}}) {
        EXPECT_FALSE(run(options)) << options.front();
    }
    EXPECT_FALSE(folder_exists(folder));
}

}  // namespace
}  // namespace quendra
