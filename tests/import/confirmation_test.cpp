// Confirming an import.
#include "import/imports.h"

namespace quendra::importing {
namespace {

constexpr char updated[] = "Update to the existing NAT file successfully !";

// Each test starts from the staging tables that importr6 leaves for the organisation alone. It
// then refills single tables with stage, confirms, and reads the nat tables back from their files.
struct Confirmation : ImportTest {
    Confirmation() { run(importr6); }

    template <RowType Row>
    void stage(const std::string& table, const std::vector<Row>& rows) {
        Table<Row>& staged = data.work_table<Row>(table);
        staged.clear();
        for (const Row& row : rows) staged.append(row);
        data.commit();
    }
};

// The causes are set up from the last check to the first, and none is taken away again. Each new
// message thus shows that its check comes before the earlier ones: missing file, number of
// organisations, differing organisation, duplicate.
TEST_F(Confirmation, RefusalsComeInOrderAndAppendNothing) {
    const auto refusal = [&] {
        // Run on its own first, because the operands of + have no fixed order and the title must
        // be that of the message from this run.
        const std::string text = run(impupdat);
        EXPECT_THAT(on_disk(data.nat00020), IsEmpty());
        return user.messages.back().title + ": " + text;
    };
    stage<Location>("ime00020", {{"1234", "MAIN"}});
    add(Enrolment{.client = "1", .class_ = "K"});
    EXPECT_EQ(refusal(), "Error, Update Fail !!: Duplicate Trog+Collection+stat_group ! 1234      20101");
    stage<Organisation>("ime00010", {{"77"}});
    EXPECT_EQ(refusal(),
              "Error, Update Fail !! Different in Trog: Defined TR0G=1234       vs  Data Trog=77        ");
    stage<Organisation>("ime00010", {{"77"}, {"1234"}});
    EXPECT_EQ(refusal(),
              "Error, Update Fail !! Too many Trog data: Number of Training Organisation in the Input File "
              "is      2");
    real_disk().remove(folder / "ime00070.dbf");
    EXPECT_EQ(refusal(), "Error, Update Fail !!: Data missing  !! IME00070.DBF");
}

TEST_F(Confirmation, ADamagedStagingTableUndoesAllThatWentBefore) {
    stage<Location>("ime00020", {{"1234", "MAIN"}});
    // ime00081 gets the columns of a location instead of those of client comments, so reading it
    // fails in a run that also has a good location to append.
    stage<Location>("ime00081", {{"1234", "NO COMMENT"}});
    run(impupde6);
    EXPECT_THAT(user.take_failure(), HasSubstr("ime00081.dbf"));
    EXPECT_THAT(on_disk(data.nat00020), IsEmpty());
    EXPECT_TRUE(data.nat00020.all().empty());
}

TEST_F(Confirmation, OnlyTheFirstRowOfEachAbsentKeyIsAppended) {
    add(Location{.tpl = "KEPT", .tpl_name = "STORED"});
    // A marked row does not count as present: the staged GONE is appended, and the marked one is
    // no longer in the file.
    data.nat00020.mark(add(Location{.tpl = "GONE", .tpl_name = "STORED"}));
    add(Enrolment{.client = "1", .outcome = "20", .class_key = "1234      20091K"});
    add(Client{.client = "0000000450", .trogclient = "77        0000000450"});
    stage<Location>("ime00020", {{"1234", "KEPT", "STAGED"}, {"1234", "GONE", "STAGED"}});
    // The first row has the key of the stored enrolment and is passed over, so outcome 20 stays.
    // The other two share a new key: 40 is appended and 70 dropped.
    stage<Enrolment>("ime00120",
                     {{.client = "1", .outcome = "30", .class_key = "1234      20091K"},
                      {.client = "1", .outcome = "40", .sch_hr = "40", .class_key = "1234      20101K"},
                      {.client = "1", .outcome = "70", .class_key = "1234      20101K"}});
    // With hsl 02 the year 1990 becomes @@@@, but a blank year stays blank. With hsl 10 the year
    // is kept.
    stage<Client>("ime00080", {{.client = "999999999A", .hsl = "02", .hsl_year = "1990", .trogclient = "A"},
                               {.client = "999", .hsl = "10", .hsl_year = "1990", .trogclient = "B"},
                               {.client = "0000000449", .hsl = "02", .trogclient = "C"}});
    data.nat00000.set(Setting::collection, &ControlRecord::misc2, "NAT");
    EXPECT_EQ(run(impupdat), updated);

    EXPECT_THAT(rows("nat00020", {"tpl", "tpl_name"}), ElementsAre("KEPT|STORED", "GONE|STAGED"));
    EXPECT_THAT(rows("nat00120", {"outcome", "sch_hr"}), ElementsAre("20|", "40|0040"));
    EXPECT_THAT(rows("nat00080", {"hsl_year"}), ElementsAre("", "@@@@", "1990", ""));
    // The stored name stays although THEIR COLLEGE was staged. client_seq becomes 450, the highest
    // client number of ten digits; 999999999A and the short 999 do not count.
    EXPECT_THAT(rows("nat00010", {"trog_name", "client_seq"}), ElementsAre("TEST COLLEGE|450"));
}

TEST_F(Confirmation, HoursAreFilledAndVetFlagsSettled) {
    // A blank flag becomes Y, and NON-VET in asco or NONVET in anzsco turns Y into N. Hours are
    // filled to four digits: 40 gives 0040 with or without a leading blank, and blank gives 0000.
    stage<Course>("ime00030", {{.curr_hr = "40", .trogcourse = "A"},
                               {.curr_hr = " 40", .vet_flag = "N", .trogcourse = "B"},
                               {.asco = "NON-VET", .vet_flag = "Y", .trogcourse = "C"},
                               {.curr_hr = "1200", .vet_flag = "Y", .trogcourse = "D", .anzsco = "NONVET"}});
    // With acfe F the staged C and Y come out as M and N. With acfe E, M and N stay, and C with a
    // blank flag gets Y.
    stage<Module>("ime00060",
                  {{.m_u_flag = "C", .vet_flag = "Y", .curr_hr = "7", .acfe = "F", .trogmodule = "A"},
                   {.m_u_flag = "M", .vet_flag = "N", .unsup_hr = "12", .acfe = "E", .trogmodule = "B"},
                   {.m_u_flag = "C", .acfe = "E", .trogmodule = "C"}});
    stage<Class>("ime00070", {{.sch_hr = "5", .class_key = "A"}});
    EXPECT_EQ(run(impupde6), updated);  // Without a table of comments.

    EXPECT_THAT(rows("nat00030", {"curr_hr", "vet_flag"}),
                ElementsAre("0040|Y", "0040|N", "0000|N", "1200|N"));
    EXPECT_THAT(rows("nat00060", {"m_u_flag", "vet_flag", "curr_hr", "unsup_hr"}),
                ElementsAre("M|N|0007|0000", "M|N|0000|0012", "C|Y|0000|0000"));
    EXPECT_THAT(rows("nat00070", {"sch_hr"}), ElementsAre("0005"));
}

struct Completions : Confirmation {
    Completions() {
        stage<Course>("ime00030", {{.qual = "521", .vet_flag = "Y", .trogcourse = systrog + "C1"},
                                   {.qual = "521", .vet_flag = "N", .trogcourse = systrog + "HOBBY"}});
    }
    Completion award(const std::string& client, const char* issued, const char* year,
                     const char* course = "C1") {
        return {course, client, "", "", "2008", issued, year, systrog + course, systrog + client};
    }
    Strings awards() { return rows("nat00130", {"client", "issue_flag", "report_in"}); }
};

TEST_F(Completions, OneIsAddedAgainOnlyWhenItHasSinceBeenIssued) {
    for (const Completion& row : {award("1", "N", "2010"), award("2", "N", "2010"), award("3", "Y", "2010")})
        add(row);
    // Two rows get through. Client 1 was stored with N and now has Y, so one of its two equal rows
    // is added; client 4 is new, and its 2008 becomes the collection's 2010.
    stage<Completion>(
        "ime00130", {award("MARKED", "Y", ""), award("1", "Y", ""), award("1", "Y", ""), award("2", "N", ""),
                     award("3", "Y", ""), award("4", "N", "2008"), award("5", "Y", "", "HOBBY")});
    Table<Completion>& staged = data.work_table<Completion>("ime00130");
    staged.mark(staged.at(0));
    run(impupdat);

    EXPECT_THAT(awards(), ElementsAre("1|N|2010", "2|N|2010", "3|Y|2010", "1|Y|2010", "4|N|2010"));
    // The marked row and the one for HOBBY, whose VET flag is N, are gone from the staging table
    // too. Rows that were merely not appended stay in it.
    EXPECT_THAT(rows("ime00130", {"client"}), ElementsAre("1", "1", "2", "3", "4"));
}

TEST_F(Completions, ThoseOfAPreviousReleaseStayInTheYearThatReportedThem) {
    add(award("1", "Y", "2008"));
    // Unlike impupdat, impupde6 keeps a year that is filled in. The row for 2008 is already
    // stored, the one for 2009 counts as another completion, and the blank year becomes 2010.
    stage<Completion>("ime00130", {award("1", "Y", "2008"), award("1", "Y", "2009"), award("2", "Y", "")});
    run(impupde6);
    EXPECT_THAT(awards(), ElementsAre("1|Y|2008", "1|Y|2009", "2|Y|2010"));
}

}  // namespace
}  // namespace quendra::importing
