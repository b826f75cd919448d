// Our tables as other programs read them, theirs as we read them, and damaged ones.
#include "table/dbf.h"

#include "platform/programs.h"
#include "students.h"
#include "support/outside_readers.h"

namespace quendra {
namespace {

struct Dbf : testing::Test, StudentFolder {
    /// Runs Python in the folder, with the module dbf at hand.
    void python(const std::string& script) const {
        // A failed assert in the script makes Python exit with an error. ASSERT_TRUE then leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(
            run_program({"/usr/bin/python3", "-c", "import dbf, datetime\n" + script}, scratch.path()));
    }
    /// Has python3-dbf write the table, and mark its second row.
    void write_outside(const std::string& version, const std::string& columns,
                       const std::string& rows) const {
        // The mark falls on the second row, so the tests expect "*Gone" or "*Bob" there. The row
        // of a table with just one stays unmarked.
        python("table = dbf.Table('students.dbf', '" + columns + "', dbf_type='" + version +
               "', codepage='cp1252').open(dbf.READ_WRITE)\n"
               "for row in [" +
               rows +
               "]: table.append(row)\n"
               "if len(table) > 1: dbf.delete(table[1])\n"
               "table.close()");
    }

    const Names header{"name", "fee", "active"};
};

TEST_F(Dbf, OtherProgramsReadWhatWeWriteAndWhatWePatch) {
    students.clear();
    students.append({"Zo\xEB \x80", 1250, true});
    students.append({"Gone"});
    store.commit();
    students.mark(students.at(1));
    students.append({"0040", -5, false});
    store.commit();

    // This reader leaves out marked rows and puts # before numbers and truth values, which shows
    // that "0040" has stayed text.
    EXPECT_EQ(read_dbf_outside(file),
              (Cells{header, {"Zo\xEB \x80", "#12.5", "#T"}, {"0040", "#-0.05", "#F"}}));
    // Checks what the reader above does not show: the marked row, the blanks that pad each name to
    // 8, and the column types.
    python(R"(
table = dbf.Table('students.dbf').open()
assert table.version.startswith('dBase III')
assert table.structure() == ['name C(8)', 'fee N(6,2)', 'active L']
assert [tuple(row) for row in table] == [
    ('Zo\xeb \u20ac   ', 12.5, True), ('Gone    ', 0, False), ('0040    ', -0.05, False)]
assert [dbf.is_deleted(row) for row in table] == [False, True, False])");
}

TEST_F(Dbf, AListingIsWrittenWithItsChosenColumns) {
    write_dbf(disk, file, List<Student>{std::vector<Student>{{"Ann", 100, true}}}.only({"active", "name"}));
    EXPECT_EQ(read_dbf_outside(file), (Cells{{"active", "name"}, {"#T", "Ann"}}));
}

TEST_F(Dbf, WeReadAndExtendTheTablesOfEachVersion) {
    for (const std::string version : {"db3", "vfp"}) {
        SCOPED_TRACE(version);
        write_outside(version, "name C(8); fee N(6,2); active L",
                      R"(('Zo\xeb', 12.5, True), ('Gone', 1, False))");
        Table<Student> theirs{store, "students"};
        EXPECT_EQ(names_of(theirs), (Names{"Zo\xEB", "*Gone"}));
        EXPECT_EQ(theirs.at(0).fee.units(), 1250);

        theirs.append({"New"});
        store.commit();
        EXPECT_EQ(read_dbf_outside(file), (Cells{header, {"Zo\xEB", "#12.5", "#T"}, {"New", "#0", "#F"}}));
    }
}

TEST_F(Dbf, LetterCaseAndWhatFollowsTheLastRowDoNotMatter) {
    write_outside("db3", "name C(8); fee N(6,2); active L", "('Ann', 1, True)");
    std::string bytes = disk.read_all(file);
    disk.remove(file);
    bytes.replace(bytes.find("NAME"), 4, "nAme");
    ASSERT_EQ(bytes.back(), '\x1A');
    bytes.pop_back();

    // The second ending holds three leftovers of 16 bytes each, the size of a row, so only the
    // count in the header tells that they are no rows. Two commits in turn show that a growing
    // count does not bring a leftover back.
    for (const std::string ending : {"", "\x1A Old       1.00T Older     1.00T Oldest    1.00T"}) {
        write_file(disk, scratch.path() / "Students.DBF", bytes + ending);
        Table<Student> theirs{store, "students"};
        for (const char* name : {"Bob", "Cy"}) {
            theirs.append({name});
            store.commit();
        }
        EXPECT_EQ(stored(), (Names{"Ann", "Bob", "Cy"}));
        // The file is written under the name it was found by, with no second students.dbf beside
        // it.
        EXPECT_EQ(names_in(scratch.path()), Names{"Students.DBF"});
    }
}

TEST_F(Dbf, AShorterLayoutGainsOurColumnsAtTheFirstWrite) {
    write_outside("db3", "fee N(3,0); name C(3)", "(12, 'Ann'), (1, 'Bob')");
    // "Annabel" has 7 letters and the file's column only 3, so the write has to widen it. The
    // column active, which the file lacked, stays blank for the old rows instead of turning false.
    students.set(students.at(0), &Student::name, "Annabel");
    store.commit();
    EXPECT_EQ(read_dbf_outside(file), (Cells{header, {"Annabel", "#12", ""}}));
    EXPECT_EQ(stored(), (Names{"Annabel", "*Bob"}));
}

TEST_F(Dbf, ALongerLayoutKeepsTheColumnsThatAreNotOurs) {
    write_outside("vfp", "born D; name C(20); town C(5); fee N(9,2); active L",
                  "(datetime.date(1990, 2, 1), 'Ann', 'Moe', 1, True), (None, 'Bob', 'Sale', 2, True)");
    students.set(students.at(0), &Student::fee, 350);
    students.pack();
    students.append({"Cy"});
    store.commit();
    // Our columns come first and the others follow. Their values stay with their row although the
    // pack drops Bob, and a new row has them blank.
    EXPECT_EQ(read_dbf_outside(file), (Cells{{"name", "fee", "active", "born", "town"},
                                             {"Ann", "#3.5", "#T", "1990-02-01", "Moe"},
                                             {"Cy", "#0", "#F", "", ""}}));
}

TEST_F(Dbf, MemoAndIntegerColumnsAreReadPastButNeverDropped) {
    for (const char* version : {"db3", "fp"}) {
        write_outside(version, "notes M; name C(8); fee N(6,2)", "('A memo', 'Ann', 1.5)");
        EXPECT_EQ(stored(), Names{"Ann"}) << version;
    }
    write_outside("vfp", "notes M; name C(8); visits I; fee N(6,2)", "('A memo', 'Ann', 13, 1.5)");
    const std::string bytes = disk.read_all(file);
    // The fee stands behind a memo and a binary integer, so it is right only if both are stepped
    // over at their proper widths.
    EXPECT_EQ(listing_of(read_dbf(disk, file)).cell(0, "fee"), "1.50");
    EXPECT_EQ(names_of(students), Names{"Ann"});

    students.append({"Bob"});
    // The row can be added in memory, but the commit is refused as a whole and names the column it
    // cannot carry over.
    EXPECT_THAT([&] { store.commit(); }, IsRefused("students.dbf", "notes"));
    EXPECT_EQ(disk.read_all(file), bytes);
}

TEST_F(Dbf, ValuesThatOurColumnsCannotHoldAreRefusedAndNotCut) {
    // A column wider than ours is accepted as long as its values fit. "Ann" in C(9) passes, but
    // "Annabella" has 9 letters and is refused, even though its row is marked. 1000.00 takes 7
    // characters where our fee has 6.
    const std::array<std::string, 3> cases[] = {
        {"name C(9); fee N(6,2)", "('Ann', 1), ('Annabella', 1)", "row 2: name is longer than 8"},
        {"name C(8); fee N(9,2)", "('Ann', 1000)", "row 1: the number 1000.00 is too wide"},
        {"name C(8); fee C(6)", "('Ann', 'free')", "is no number"},
        {"name C(8); fee I", "('Ann', 1)", "fee is of the wrong type"},
        {"name C(8); active C(1)", "('Ann', 'T')", "active is of the wrong type"},
        {"name C(8); town C(5)", "('Ann', 'Moe')", "does not have the columns"},
    };
    for (const auto& [columns, rows, problem] : cases) {
        write_outside("vfp", columns, rows);
        // The table is read at its first use, and a failed read is tried again at the next, so one
        // object serves all the cases.
        EXPECT_THAT([&] { students.size(); }, IsRefused("students.dbf", problem));
    }
}

TEST_F(Dbf, AMissingOrDamagedTableIsAnErrorEachTimeAndIsLeftAsItWas) {
    EXPECT_THAT([&] { students.all().empty(); }, IsRefused("students.dbf", "No such file"));

    write_dbf(disk, file, List<Student>{std::vector<Student>{{"Ann"}, {"Bob"}}});
    // The header is 32 bytes, 32 more for each of the three columns, and 1 that ends it. With two
    // rows and the end mark the file has 162 bytes.
    const std::string sound = disk.read_all(file);  // A header of 129 bytes, and rows of 16.
    const auto with = [&](std::size_t at, std::string bytes) {
        return std::string{sound}.replace(at, bytes.size(), bytes);
    };
    std::vector<std::pair<std::string, std::string>> cases{
        {with(0, "P"), "no DBF file"},
        {with(4, "\x01"), "counts 1 rows but it holds 2"},
        {with(4, "\xFF\xFF\xFF\xFF"), "counts 4294967295 rows but it holds only 2"},
        {with(8, "\xFF\xFF"), "header is cut short"},
        {with(10, "\x11"), "do not add up"},
        {with(32, "\x01"), "name cannot be read"},
        {with(48, {'\0'}), "no width"},
        {with(64, "NAME"), "two columns named name"},
        {with(128, " "), "has no end"},
        {with(145, "?"), "row 2 cannot be read"},
    };
    // The longest cut keeps 160 bytes. At 161 only the end mark would be missing, and a table
    // without it is still accepted.
    for (std::size_t size = 0; size < sound.size() - 1; ++size)
        cases.emplace_back(sound.substr(0, size), "damaged");

    for (const auto& [bytes, problem] : cases) {
        write_file(disk, file, bytes);
        EXPECT_THAT([&] { students.append({"Cy"}); }, IsRefused("students.dbf", problem)) << bytes.size();
        // The refused append must leave nothing behind that this commit would write.
        store.commit();
        EXPECT_EQ(disk.read_all(file), bytes);
    }
}

}  // namespace
}  // namespace quendra
