// The figures of every report, worked out by hand.
#include "reports/programs.h"
#include "small_collection.h"

namespace quendra::reports {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A program is called directly on the tables, without windows or files, and its rows are turned
// into text to compare.
struct Figures : testing::Test, WorkingFolder {
    using Program = Result (*)(const Source&);

    Listing rows(Program program) const { return program(Source{data}).rows; }
    std::vector<std::string> lines(Program program) const { return lines_of(rows(program)); }
    std::vector<std::string> lines(Program program, const std::vector<std::string_view>& columns) const {
        Listing some = rows(program);
        // Columns are dropped from the description alone; the rows stay whole and the remaining
        // columns still read their own cells.
        some.columns = some.columns.only(columns);
        return lines_of(some);
    }
};

struct SmallCollection : Figures {
    SmallCollection() { fill_small_collection(*this); }
};

TEST_F(SmallCollection, ChecksOfClients) {
    // BROWN's suburb is in the table, but in a marked row, so it counts as undefined. DIAZ comes
    // twice because 3001 MELBOURNE has two box rows.
    EXPECT_THAT(lines(qa_pcs1),
                ElementsAre("2|BROWN|BEN|3000|NOWHERE|undefined residential postcode/suburb combination!!",
                            "4|DIAZ|DI|3001|MELBOURNE|P.O. BOX number !",
                            "4|DIAZ|DI|3001|MELBOURNE|P.O. BOX number !"));
    // "MELB" is not accepted as a short form of MELBOURNE. BROWN's "@@@@" and DIAZ's "0000" are
    // not reported.
    EXPECT_THAT(lines(qa_pcs2),
                ElementsAre("3|CHAN|CY|3000|MELB|undefined postal postcode/suburb combination!!"));
    // ADAMS turns 15 on 30 June 2010 and gets no remark on age; BROWN, born a day later, does.
    // DIAZ is listed too, so this check goes by clients and not by the enrolments of the
    // collection.
    EXPECT_THAT(
        lines(qa_empas),
        ElementsAre(
            "1|ADAMS|AMY|09|2009|F|30061995|3000|1|1201|01|1101|N|@|Y|2|1234|LABOUR_FS=01/04  ATSCHOOL=Y",
            "2|BROWN|BEN||||01071995|3000|4||06|2100|||Y||1234|                 AGE<14 ATSCHOOL=Y",
            "4|DIAZ|DI||||01011998|3001|3||01|2100|||Y||1234|LABOUR_FS=01/04 AGE<14  ATSCHOOL=Y"));
    // CHAN is here for a missing birth date. DIAZ is twelve but has no live enrolment in this
    // collection.
    EXPECT_THAT(lines(qa_exage, {"surname"}), ElementsAre("BROWN", "CHAN"));
    // THEIRS belongs to organisation 9999 and is listed all the same, unlike in the checks above.
    EXPECT_THAT(lines(qa_atsi, {"surname"}), ElementsAre("THEIRS", "DIAZ"));
}

TEST_F(SmallCollection, ChecksOfEnrolments) {
    EXPECT_THAT(lines(qa_outc, {"surname", "class"}), ElementsAre("ADAMS|K4"));
    // A blank and an X are reported; the enrolments with Z are not.
    EXPECT_THAT(lines(qa_fee), ElementsAre("1234      3|CHAN|CY|K2|", "1234      1|ADAMS|AMY|K1|X"));
    // Outcome and end date are judged together: 81 is reported with an end in 2011 and 70 with an
    // end in 2010. CHAN has 70 with an end in 2011 and is left out.
    EXPECT_THAT(lines(qa_cont), ElementsAre("1234      1|ADAMS|AMY|K1|81|01042010|30012011",
                                            "1234      2|BROWN|BEN|K3|70|01022010|31122010"));
    // The enrolments in K5 are of another group, year or organisation, or marked, so the class
    // counts as empty.
    EXPECT_THAT(lines(qa_class, {"classname"}), ElementsAre("ART JOBS"));
    // For K2, three students at 20 hours make 60, against 20 + 20 + 15 = 55 enrolled. GONE has no
    // class and so no hours to expect. The total also takes in the classes that agree: 60 + 30 +
    // 10 + 20 = 120 against 122.
    EXPECT_THAT(lines(qa_hrs), ElementsAre("GONE|0|7|-7", "K2|60|55|5", "* TOTAL *|120|122|-2"));
    // BROWN has a 0, but in K3 under course VCE, which does not count for BAKE.
    EXPECT_THAT(lines(qa_comm),
                ElementsAre("T1|2|OVEN|BAKE|01022010|30062010|2|1234      20101K2|COMMENCEMENT=0/1 missing",
                            "T1|1|READ|BAKE|01042010|30012011|2|1234      20101K1|COMMENCING=2 before 0/1"));
    // With a 0 that starts on the same day as her 2, ADAMS is no longer reported.
    add(Enrolment{.client = "1", .commence = "0", .enrl_start = "01042010", .class_ = "K2"});
    EXPECT_THAT(lines(qa_comm, {"client"}), ElementsAre("2"));
}

TEST_F(SmallCollection, ChecksOfVetFlags) {
    // K6 has an unknown course and K7 an unknown module. Without a course there is no comparison
    // of flags, as K6 and K4 show, but a missing module counts as different from the course.
    add(Class{.class_ = "K6", .course = "LOST", .module = "OILS"});
    add(Class{.class_ = "K7", .course = "IDLE", .module = "LOST", .st_fund = "FS"});
    EXPECT_THAT(lines(qa_acfen),
                ElementsAre("|BAKE|NON-VET|Y|||||ASCO=NON-VET, VET_FLAG=Y",
                            "|ART|2531-11|N|||||ASCO<>NON-VET, VET_FLAG=N",
                            "||||OVEN|F|Y||VET_FLAG different FROM ACFE master",
                            "||||JOBS|X|Y||ACFE not in ACFE master",
                            "||||JOBS|X|Y||VET_FLAG different FROM ACFE master",
                            "K3|VCE|2413-11|Y|OILS|F|N|S|Different VET_FLAG setting",
                            "K4||||OILS|F|N|Z20|Module VET_FLAG=N, State_Funding<> F, S",
                            "K5|ART|2531-11|N|JOBS|X|Y|S1|Different VET_FLAG setting",
                            "K5|ART|2531-11|N|JOBS|X|Y|S1|Course VET_FLAG=Y, State_Funding<> F, S",
                            "K6|LOST|||OILS|F|N||Module VET_FLAG=N, State_Funding<> F, S",
                            "K7|IDLE|NON-VET|N|LOST|||FS|Different VET_FLAG setting"));
    // This check goes by enrolments, so K5 does not appear. CHAN is in K4 as well, but with Z70
    // instead of Z20.
    EXPECT_THAT(lines(qa_vaf),
                ElementsAre("BROWN|BEN|2|K3|VCE|OILS|Y|N|S|S|Conflict in Course and Module VET f",
                            "ADAMS|AMY|1|K4||OILS||N|Z20|Z20|Government Founded Hobby course"));
}

TEST_F(SmallCollection, Activity) {
    // An enrolment with outcome 60 is counted but its hours are not: CHAN has three enrolments
    // with 15 + 10 + 7 hours, of which 17 remain.
    EXPECT_THAT(lines(st_rpt10), ElementsAre("0-14|1|2|30", "15|1|3|60", "Unknown|1|3|17", "TOTAL|3|8|107"));
    EXPECT_THAT(lines(st_rpt09), ElementsAre("3000|2|5|90", "OSPC|1|3|17", "TOTL|3|8|107"));
    // A quarter and three quarters of 2, 5 and 90.
    EXPECT_THAT(lines(st_rpt11), ElementsAre("4601|Inner|Melbourne and its su|Inner Melbourne|1|1|23",
                                             "4602|Non-Victoria|Non-Victoria|Non-Victoria|2|4|68",
                                             "NonV|Non-Victoria|Non-Victoria|Non-Victoria|1|3|17",
                                             "Totl|(slighlt different result| may due to rounding||4|8|107"));
}

TEST_F(SmallCollection, Funding) {
    // P has 50 of 70 hours for outcomes 20 and 81, which is 71.4 %, and 20 of 40 when 20 is set
    // against 30 alone, which is 50.0 %. CHAN's outcome 60 adds to the four enrolments but has no
    // hours here. The 51 under GONE and the blank outcome go into the last column before the
    // total.
    EXPECT_THAT(lines(st_rpt12),
                ElementsAre("P|20|20|0|0|0|0|30|0|0|70|71.4|50.0|4", "S|0|0|0|0|0|10|0|0|7|17|0.0|0.0|2",
                            "Z20|0|0|0|0|0|0|0|0|10|10|0.0|0.0|1", "Z70|0|0|0|0|0|10|0|0|0|10|0.0|0.0|1",
                            "Total|20|20|0|0|0|20|30|0|17|107|71.4|50.0|8"));
    // The seven enrolments are one short of the eight elsewhere, and the 100 hours seven short of
    // 107: without a class, GONE has no module to place it by. The module OILS falls into
    // different columns under S and under Z20.
    EXPECT_THAT(lines(st_rpt1), ElementsAre("1234      20101|P|1|30|0|0|0|0|0|0|0|0|3|40|4|70",
                                            "1234      20101|S|0|0|1|10|0|0|0|0|0|0|0|0|1|10",
                                            "1234      20101|Z20|0|0|0|0|1|10|0|0|0|0|0|0|1|10",
                                            "1234      20101|Z70|0|0|0|0|1|10|0|0|0|0|0|0|1|10",
                                            "totals:||1|30|1|10|2|20|0|0|0|0|3|40|7|100"));
}

TEST_F(SmallCollection, Summaries) {
    EXPECT_THAT(lines(st_rpt2),
                ElementsAre("K2|OVEN DAY|T1|BAKE|OVEN|P|10|0020|01022010|30062010|3|40|1234      20101K2",
                            "K1|READ DAY|T1|BAKE|READ|P|10|0030|02022010|30062010|1|30|1234      20101K1",
                            "K3|VCE OILS|T2|VCE|OILS|S|20|0010|03022010|30062010|1|10|1234      20101K3",
                            "K4|FUN OILS|T2||OILS|Z20|20|0010|04022010|30062010|2|20|1234      20101K4",
                            "K5|ART JOBS|T2|ART|JOBS|S1|30|0040|05022010|30062010|0|0|1234      20101K5"));
    // JOBS has a class without enrolments and shows zeros; IDLE has no class and is left out.
    EXPECT_THAT(lines(st_rpt3), ElementsAre("READ|M|120103|Y|0030|0001|E|1|30|READING|1234      READ",
                                            "OVEN|C|110109|Y|0020|0002|E|3|40|OVENS|1234      OVEN",
                                            "OILS|M|100301|N|0010|0003|F|3|30|OIL PAINT|1234      OILS",
                                            "JOBS|M|120501|Y|0040|0004|X|0|0|JOB SEARCH|1234      JOBS"));
    // BAKE has 4 here, its enrolments, and 3 in st_rpt41, its students. ART has none and appears
    // here alone.
    EXPECT_THAT(lines(st_rpt4, {"course", "n", "sch"}), ElementsAre("VCE|1|10", "BAKE|4|70", "ART|0|0"));
    EXPECT_THAT(lines(st_rpt41), ElementsAre("BAKE|0100|11|514|1101|4512-11|Y|3|70|BAKING|1234      BAKE",
                                             "VCE|0200|12|514|1201|2413-11|Y|1|10|SENIOR|1234      VCE"));
    EXPECT_THAT(lines(st_rpt7),
                ElementsAre("1234|K1|E|READ|Y|1|30|READING", "1234|K2|E|OVEN|Y|3|40|OVENS",
                            "1234|K3|F|OILS|N|1|10|OIL PAINT", "1234|K4|F|OILS|N|2|20|OIL PAINT",
                            "1234|K5|X|JOBS|Y|0|0|JOB SEARCH"));
    // The blank line covers two classes, K3 and GONE, with 10 + 7 hours. L9 is used by enrolments
    // but missing from the list of funds.
    EXPECT_THAT(lines(st_rpt8), ElementsAre("1234||(blank)|2|2|17", "1234|L1|COUNCIL|2|4|70",
                                            "1234|L9| ** undefined **|1|2|20"));
}

TEST_F(SmallCollection, Completions) {
    // st_rpt6 goes by the year an award was reported, not the year it was made: BROWN's BAKE is of
    // 2009 but reported in 2010, while DIAZ's was reported in 2009.
    EXPECT_THAT(lines(st_rpt5, {"surname", "course"}),
                ElementsAre("ADAMS|ART", "ADAMS|BAKE", "BROWN|BAKE", "BROWN|LOST", "DIAZ|BAKE"));
    EXPECT_THAT(lines(st_rpt6, {"surname", "course"}), ElementsAre("ADAMS|BAKE", "BROWN|BAKE", "BROWN|LOST"));
    // The two for 2009 are DIAZ and BROWN. The LOST award has an N and no course row, and is not
    // counted.
    EXPECT_THAT(lines(st_rpt13),
                ElementsAre("1|2008|ART|PAINTING", "2|2009|BAKE|BAKING", "1|2010|BAKE|BAKING"));
    EXPECT_THAT(lines(st_rpt14), ElementsAre("2|OVEN|OVENS", "1|READ|READING"));
}

// Nine rows: eight of group 1 and DIAZ in group 2. Her other three enrolments, of another year,
// another organisation and a marked row, stay out. GONE keeps its row with the names blank.
TEST_F(SmallCollection, TheDumpTakesEveryGroupOfTheYear) {
    EXPECT_THAT(
        lines(enrolment_dump, {"client", "module", "modulename", "course", "coursename", "classname"}),
        ElementsAre("1|OVEN|OVENS|BAKE|BAKING|OVEN DAY", "2|OVEN|OVENS|BAKE|BAKING|OVEN DAY",
                    "3|OVEN|OVENS|BAKE|BAKING|OVEN DAY", "1|READ|READING|BAKE|BAKING|READ DAY",
                    "2|OILS|OIL PAINT|VCE|SENIOR|VCE OILS", "1|OILS|OIL PAINT|||FUN OILS",
                    "3|OILS|OIL PAINT|||FUN OILS", "3|||||", "4|OVEN|OVENS|BAKE|BAKING|GROUP TWO"));
    // "GROUP TWO" shows that the class was found by its full key, since group 1 has a K5 with
    // another name.
    EXPECT_EQ(lines(enrolment_dump).back(),
              "4|DIAZ|DI|OVEN|OVENS|BAKE|BAKING|06022010|07022012|99|40|Y|Q|03|K5|GROUP TWO|05012010|N|Y|45|"
              "1234      20102K5");
}

TEST_F(Figures, AgesAreThoseOfTheThirtiethOfJune) {
    struct Case {
        const char* birthdate;
        const char* group;
        bool exceptional;
    };
    // Age is counted on 30 June 2010: born on 1 July 1990 is 19, a day earlier is 20. With day and
    // month unknown, the birthday counts as still to come, so 1995 gives 14 and 1924 gives 85.
    // From 15 to 85 nothing is exceptional. A wholly unknown date is not reported, but a blank or
    // broken one is.
    const Case cases[] = {
        {"01012011", "0-14", true},     {"@@@@1995", "0-14", true},     {"01071990", "19", false},
        {"30061990", "20-24", false},   {"01071985", "20-24", false},   {"01071945", "60-64", false},
        {"30061945", "65 Plus", false}, {"01071924", "65 Plus", false}, {"@@@@1924", "65 Plus", false},
        {"30061924", "65 Plus", true},  {"@@@@@@@@", "Unknown", false}, {"0101", "Unknown", true},
        {"", "Unknown", true},
    };
    const Client& client = add(Client{.client = "1"});
    // Both reports go by enrolments, so the client needs one to be seen.
    add(Enrolment{.client = "1"});
    for (const auto& [birthdate, group, exceptional] : cases) {
        SCOPED_TRACE(birthdate);
        // The same client is changed and the reports run again, so there is one age group per
        // case.
        data.nat00080.set(client, &Client::birthdate, birthdate);
        EXPECT_THAT(lines(st_rpt10, {"age_groups"}), ElementsAre(group, "TOTAL"));
        EXPECT_EQ(!rows(qa_exage).empty(), exceptional);
    }
}

TEST_F(Figures, AnAccreditedModuleGoesBeforeTheOrganisationsOwn) {
    struct Case {
        Module own;
        std::optional<Module> accredited;
        const char* group;
    };
    // An accredited row replaces the organisation's own row completely, even when it is blank: the
    // third case does not fall back on 120101 and ends in na_enr. The own row decides when there
    // is no accredited one, and a blank own row gives voce_enr.
    const Case cases[] = {
        {{.m_foe = "120301", .vet_flag = "N"}, Module{.m_foe = "129999", .vet_flag = "Y"}, "emp_enr"},
        {{.m_foe = "120101", .vet_flag = "Y"}, Module{.m_foe = "120101", .vet_flag = "N"}, "gae_enr"},
        {{.m_foe = "120101"}, Module{}, "na_enr"},
        {{.m_foe = "120501"}, std::nullopt, "emp_enr"},
        {{}, std::nullopt, "voce_enr"},
    };
    // The binding copies each case, since the module code is filled in below.
    for (int number = 0; auto [own, accredited, group] : cases) {
        // The number serves as code of module, class and fund. Each case so gets a line of its
        // own, and the number is also the index of that line.
        const std::string code = std::to_string(number);
        own.module = code;
        add(own);
        if (accredited) {
            accredited->module = code;
            data.acc00060.append(*accredited);
        }
        add(Class{.class_ = code, .module = code});
        add(Enrolment{.st_fund = code, .class_ = code});
        // Rows of earlier cases stay in the tables, so the line is picked by its index. The number
        // moves on here, after its last use as a code.
        EXPECT_EQ(rows(st_rpt1).cell(number++, group), "1") << code;
    }
}

TEST_F(Figures, ExactHalvesRoundUp) {
    // 23 of 80 is 28.75 %, which is a little less in binary.
    add(Client{.client = "1", .postcode = "3000"});
    // The first rate is 23 of 23 + 57 + 20 hours, which is 23.0; the second is 23 of 23 + 57. The
    // 400 hours with outcome 50 are in neither.
    add(Enrolment{.client = "1", .outcome = "20", .sch_hr = "0023"});
    add(Enrolment{.client = "1", .outcome = "40", .sch_hr = "0057"});
    add(Enrolment{.client = "1", .outcome = "82", .sch_hr = "0020"});
    add(Enrolment{.client = "1", .outcome = "50", .sch_hr = "0400"});
    EXPECT_EQ(lines(st_rpt12).back(), "Total|23|0|57|400|0|0|0|20|0|500|23.0|28.8|4");

    // A student's share is rounded to four decimals first: 0.49995 becomes 0.5, and then 1.
    data.concorda.append({"3000", "A", 49'9950});
    // One step less than the row above: 0.499949 becomes 0.4999, and then 0.
    data.concorda.append({"3000", "B", 49'9949});
    data.concorda.append({"3000", "C", 7000});
    // Of 500 hours the shares are 249.975, 249.9745 and 3.5, shown as 250, 250 and 4. The total is
    // rounded from their exact sum of 503.4495 and so is one less than the lines add up to.
    EXPECT_THAT(lines(st_rpt11, {"sla_code", "students", "sch"}),
                ElementsAre("A|1|250", "B|0|250", "C|0|4", "Totl|1|503"));
}

TEST_F(Figures, WithoutEnrolmentsOnlyTheTotalsAreLeft) {
    EXPECT_THAT(lines(st_rpt10), ElementsAre("TOTAL|0|0|0"));
    EXPECT_THAT(lines(st_rpt11, {"sla_code", "students"}), ElementsAre("Totl|0"));
    // Both rates have nothing to divide by and must come out as 0.0.
    EXPECT_THAT(lines(st_rpt12), ElementsAre("Total|0|0|0|0|0|0|0|0|0|0|0.0|0.0|0"));
    EXPECT_THAT(lines(st_rpt1, {"identifier", "total_enr"}), ElementsAre("totals:|0"));
    EXPECT_THAT(lines(qa_hrs), ElementsAre("* TOTAL *|0|0|0"));
    // This report has no line of totals, so nothing remains.
    EXPECT_THAT(lines(st_rpt8), IsEmpty());
}

}  // namespace
}  // namespace quendra::reports
