// Importing the tables of a previous installation.
#include "import/forms.h"
#include "import/imports.h"

namespace quendra::importing {
namespace {

// Sets up a second installation beside the test's folder, in which put replaces single tables.
// importe6 copies the tables into the import folder as QND files and stages them recoded.
struct PreviousRelease : ImportTest {
    /// An installation with the organisation alone.
    PreviousRelease() {
        make_folder(previous);
        for (TableFile* table : data.nat_tables()) {
            // Without nat00081, an installation that has no client comments is the normal case
            // here.
            if (table != &data.nat00081) std::filesystem::copy(table->path(), previous);
        }
    }

    template <RowType Row>
    void put(const std::string& table, std::vector<Row> rows) {
        write_dbf(real_disk(), previous / (table + ".dbf"), List<Row>{std::move(rows)});
    }

    /// A table of one row in a layout of its own.
    static void put(const Path& file, const std::vector<std::pair<Column, std::string>>& fields) {
        Listing table;
        std::string row;
        for (const auto& [column, value] : fields) {
            table.columns.add(column);
            // Rows have a fixed width, so a short value is filled up to its column; otherwise the
            // next one would start too early.
            row += padded(value, column.width);
        }
        // data() is taken once the row is complete, since appending can move the characters.
        table.rows = {row.data()};
        write_dbf(real_disk(), file, table);
    }
    static Column text(const std::string& name, std::size_t width) { return {.name = name, .width = width}; }

    const Path previous = folder.parent_path() / "quendra5";
};

TEST_F(PreviousRelease, RowsKeepTheirKeysAndAreRecoded) {
    // HOME gets country 1101, and AWAY, with state 99, loses its 1201. The row without a tpl and
    // that of organisation 9999 are dropped.
    put<Location>("nat00020", {{.trog = "1234", .tpl = "HOME", .state_id = "02"},
                               {.trog = "1234", .tpl = "AWAY", .state_id = "99", .country = "1201"},
                               {.trog = "1234"},
                               {.trog = "9999", .tpl = "THEIRS"}});
    // A course keeps the key of another organisation but loses its anzsco. The row without a
    // course code is dropped.
    put<Course>("nat00030",
                {{.course = "C1", .trogcourse = "9999      C1", .anzsco = "111111"}, {.coursename = "NONE"}});
    put<Class>("nat00070", {{.class_ = "K", .dsi = "09", .class_key = "1234      20072K"}});
    put<Client>("nat00080", {{.client = "1", .suburb = "Kew", .suburbr = "ELSEWHERE", .vsn = "123456789"}});
    // dsi 03 becomes 30, outcome 50 becomes 51, and commence 9, 0 and 2 become 8, 4 and 3.
    // st_reason 10 becomes 12 and 13 becomes @@, while 05 and 11 stay.
    put<Enrolment>("nat00120", {{.dsi = "03", .outcome = "50", .commence = "9", .st_reason = "10"},
                                {.dsi = "10", .outcome = "20", .commence = "0", .st_reason = "05"},
                                {.commence = "2", .st_reason = "11"},
                                {.st_reason = "13"}});
    // Read beforehand to show that recoding touches the staging table alone: source and copy must
    // both keep these bytes.
    const std::string source = real_disk().read_all(previous / "nat00120.dbf");
    EXPECT_EQ(run(importe6), completed);

    EXPECT_EQ(real_disk().read_all(import_folder / "QND00120.DBF"), source);
    EXPECT_EQ(real_disk().read_all(previous / "nat00120.dbf"), source);
    EXPECT_THAT(rows("ime00010", {"organ_type"}), ElementsAre("31"));
    EXPECT_THAT(rows("ime00020", {"tpl", "country"}), ElementsAre("HOME|1101", "AWAY|"));
    EXPECT_THAT(rows("ime00030", {"trogcourse", "anzsco"}), ElementsAre("9999      C1|"));
    EXPECT_THAT(rows("ime00070", {"class_key", "dsi"}), ElementsAre("1234      20072K|90"));
    EXPECT_THAT(rows("ime00080", {"suburb", "suburbr", "vsn"}), ElementsAre("KEW|KEW|123456789"));
    EXPECT_THAT(rows("ime00120", {"dsi", "outcome", "commence", "st_reason"}),
                ElementsAre("30|51|8|12", "10|20|4|05", "||3|11", "|||@@"));
    EXPECT_THAT(rows("ime00081", {"comment1"}), IsEmpty());
    // For a blank date the intgrit6 variant gives this remark and integrit does not, so it shows
    // which check importe6 runs.
    EXPECT_THAT(rows("err00120", {"remarks"}), testing::Contains("Invalid course commencment date"));
}

TEST_F(PreviousRelease, AFailureLeavesNoStagingTable) {
    // The cases build on one another: what one spoils stays so unless a later one repairs it. The
    // wrong organisation, for example, is reported while nat00120 is still damaged, so that check
    // comes first.
    const std::pair<Action, std::string> cases[] = {
        {[&] { put<Organisation>("nat00010", {}); },
         "Trog in             (NAT file) vs  1234       (selected) "},
        {[&] {
             put<Organisation>("nat00010", {{"1234"}, {"1234"}});
         },
         "Not A Single Training Organisation in the Input File ! "},
        {[&] {
             put<Organisation>("nat00010", {{"1234"}});
             write_file(real_disk(), previous / "nat00120.dbf", std::string(99, 'x'));
         },
         "QND00120.DBF: the table is damaged"},
        {[&] { data.nat00010.set(data.nat00010.at(0), &Organisation::trog, "77"); },
         "Different Training Organisation Identifier ! "},
        {[&] {
             real_disk().remove(previous / "nat00070.dbf");
             // The message is about this copy, which earlier runs left behind, so it has to go as
             // well as its source.
             real_disk().remove(import_folder / "QND00070.DBF");
         },
         "Data missing or Invalid Directory specified ! IMPORT\\QND00070.DBF"},
        {[&] { make_folder(import_folder / "QND00070.DBF"), put<Class>("nat00070", {}); }, "QND00070.DBF: "},
    };
    for (const auto& [spoil, failure] : cases) {
        // A good import fills the staging tables first; without them the empty listing below would
        // prove nothing.
        ASSERT_EQ(run(importr6), completed);
        spoil();
        EXPECT_THAT(run(importe6), HasSubstr(failure));
        EXPECT_EQ(user.messages.back().title, "Error, Import Fail !!");
        EXPECT_THAT(files_in(folder, "ime00", ""), IsEmpty());
    }
}

TEST_F(PreviousRelease, AConfirmationInALaterVisitOfTheFormBringsTheCommentsAndKeepsTheYears) {
    // The flag Y matters: a completion of a course with N would be dropped at the confirmation.
    put<Course>("nat00030", {{.course = "C1", .qual = "521", .vet_flag = "Y", .trogcourse = systrog + "C1"}});
    put<Client>("nat00080", {{.client = "1", .trogclient = systrog + "1"}});
    put<ClientComments>("nat00081", {{systrog + "1", "DEAF"}});
    put<Completion>("nat00130", {{"C1", "1", "", "", "2008", "Y", "2008", systrog + "C1", systrog + "1"}});
    user.open(import_, [&](OpenForm& form) {
        form.choose("kind", "Import Quendra Release 5 database files (dbf) to Quendra6");
        form.click("Temporary import");
        EXPECT_EQ(user.last_message(), completed);
        form.click("Return");
    });
    // The kind is not chosen again. That the comments arrive and 2008 stays shows that the tables
    // are still confirmed as those of an installation.
    user.open(import_, [&](OpenForm& form) {
        form.click("Confirm Import");
        EXPECT_EQ(user.last_message(), "Update to the existing NAT file successfully !");
        form.click("Return");
    });
    EXPECT_THAT(rows("nat00081", {"trogclient", "comment1"}), ElementsAre("1234      1|DEAF"));
    EXPECT_THAT(rows("nat00130", {"client", "report_in"}), ElementsAre("1|2008"));
}

TEST_F(PreviousRelease, Release4HasItsOwnLocationsClientsAndComments) {
    // The title Mr comes from sex M, postcode2 is filled from postcode, and contractid is emptied.
    put<Client>("nat00080",
                {{.client = "1", .sex = "M", .postcode = "2000", .postcode2 = "@@@@", .contractid = "X"}});
    put<Class>("nat00070", {{.class_ = "K", .dsi = "09"}});
    put<Completion>("nat00130", {{.course = "C1", .report_in = "2003"}});
    // This layout has one text, tpl_locn, which arrives as both the name and the address.
    put(previous / "nat00020.dbf", {{text("tpl", 10), "MAIN"},
                                    {text("tpl_locn", 40), "THE HALL"},
                                    {text("state_id", 2), "02"},
                                    {text("trogtpl", 20), "1234      MAIN"}});
    put(previous / "nat00120.dbf", {{text("last", 30), "ONE"},
                                    {text("first", 30), "ANN"},
                                    {text("id", 10), "1"},
                                    {text("mode", 2), "01"}});
    run(importe6);  // Only for its copies.
    make_folder(folder.parent_path() / "QUENDRA4");
    // The comments of release 4 come from this table in a folder of its own, not from a nat00081.
    put(folder.parent_path() / "QUENDRA4/CLIENTM.DBF",
        {{text("comment1", 60), "DEAF"}, {text("trogclient", 20), "1234      1"}});
    EXPECT_EQ(run(importe4), completed);

    EXPECT_THAT(rows("ime00010", {"organ_type", "email"}), ElementsAre("15|"));
    EXPECT_THAT(rows("ime00020", {"trog", "tpl", "tpl_name", "address", "state_id"}),
                ElementsAre("1234|MAIN|THE HALL|THE HALL|02"));
    EXPECT_THAT(rows("ime00080", {"title", "postcode2", "state_id", "contractid"}),
                ElementsAre("Mr|2000|01|"));
    // Not recoded here, whereas importe6 turns 09 into 90.
    EXPECT_THAT(rows("ime00070", {"dsi"}), ElementsAre("09"));
    EXPECT_THAT(rows("ime00120", {"surname", "client", "dsi", "st_reason", "balance"}),
                ElementsAre("ONE|1|01|@@|"));
    EXPECT_THAT(rows("ime00130", {"report_in"}), ElementsAre("2010"));
    EXPECT_THAT(rows("ime00081", {"trogclient", "comment1"}), ElementsAre("1234      1|DEAF"));
}

}  // namespace
}  // namespace quendra::importing
