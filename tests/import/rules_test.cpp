// The import check in its two variants.
#include "export/clean_collection.h"
#include "import/imports.h"
#include "import/validation.h"

namespace quendra::importing {
namespace {

/// A change to the file's only row, and the remarks that each variant then has on that file.
template <RowType Row>
struct Case {
    // Column names with their new values. An empty map leaves the row as it is.
    std::map<std::string, std::string> change;
    Strings integrit;
    // Left out when both variants agree. An empty list is something else: it means that intgrit6
    // has no remark.
    std::optional<Strings> intgrit6;  ///< Where they differ.
};

// The tests alter a collection that otherwise passes, stage it, and compare the remarks that the
// check writes to the err tables. Most go through expect, which tries both variants on one changed
// row.
struct ImportCheck : exporting::CleanCollection {
    /// Stages the NAT tables as they stand.
    void check(Variant variant) {
        for (const TableFile* table : data.nat_tables()) {
            // The number is kept and the prefix changed: nat00020 goes to ime00020. The bytes are
            // copied unaltered, so the check sees the values that the test put in, with no
            // recoding in between.
            TableFile& staged = data.new_work_table("ime" + table->name().substr(3), table->layout());
            for (std::size_t i = 0; i < table->size(); ++i) staged.append_bytes(table->records()[i]);
        }
        // Qualified because the base class has a validate of its own.
        importing::validate(data, variant);
    }

    Strings remarks(const TableFile& file) {
        const Records& errors = data.find_work_table("err" + file.name().substr(3))->records();
        // The texts keep the order of the error rows, so the expected lists also fix the order of
        // the remarks.
        Strings texts;
        for (std::size_t i = 0; i < errors.size(); ++i)
            texts.emplace_back(errors.layout().at("remarks").shown(errors[i]));
        return texts;
    }

    template <RowType Row>
    void expect(Table<Row>& table, const std::vector<Case<Row>>& cases) {
        // Kept so that each case begins from the same row and the changes do not add up. The last
        // line puts it back for whatever the test does next.
        const Row clean = table.at(0);
        for (const auto& [change, integrit, intgrit6] : cases) {
            // Names the change when a case fails, since all cases share the same two expectations.
            SCOPED_TRACE(testing::PrintToString(change));
            Row row = clean;
            for (const auto& [name, value] : change) Row::layout().at(name).put(bytes_of(row), value);
            table.update(table.at(0), row);
            check(Variant::integrit);
            EXPECT_EQ(remarks(table), integrit);
            check(Variant::intgrit6);
            EXPECT_EQ(remarks(table), intgrit6.value_or(integrit));
        }
        table.update(table.at(0), clean);
    }

    const Strings none = {};
};

// Of the postcode 1670, the first suburb is an ordinary one and NORTH RYDE is for post office boxes.
constexpr char post_box[] = "Warning ! Post box number";

TEST_F(ImportCheck, Organisation) {
    // The organisation's number matches with leading zeros, and the email is not checked. For box
    // numbers integrit goes by the postcode's first suburb, so 3001 is one even with KEW. intgrit6
    // compares the suburb too, ignoring case and a leading blank, so 1670 is one with North Ryde.
    expect<Organisation>(
        data.nat00010,
        {
            {{{"trog", "0000001234"}, {"email", "no at sign"}}, none},
            {{{"trog", "77"},
              {"trog_name", ""},
              {"phone", ""},
              {"organ_type", "23"},
              {"state_id", "99"},
              {"postcode", "OSPC"}},
             {"Duplicate or Extra Troge", "TROG's NAME/ADDRESS is blank", "CONTACT's PERSONS/PHONE is blank",
              "Invalid Training Organisation Type", "Invalid STATE_ID", "Undefined/Invalid POST CODE"}},
            {{{"postcode", "3001"}, {"address_3", "KEW"}}, {post_box}, none},
            {{{"postcode", "1670"}, {"address_3", " North Ryde"}}, none, Strings{post_box}},
        });
    // Two equal organisations give one remark, not two.
    data.nat00010.append(organisation);
    check(Variant::integrit);
    EXPECT_THAT(remarks(data.nat00010), ElementsAre("Duplicate or Extra Troge"));
    // An empty file still gets an error row, which names the organisation that was expected.
    data.nat00010.clear();
    check(Variant::integrit);
    EXPECT_THAT(remarks(data.nat00010), ElementsAre("No such TROG : 1234"));
}

TEST_F(ImportCheck, Locations) {
    // OSPC goes with state 99, and a blank country then passes; state 99 with the unchanged
    // postcode does not. For box numbers the variants change places: here integrit compares the
    // address, and intgrit6 goes by the postcode alone.
    expect<Location>(data.nat00020,
                     {
                         {{{"postcode", "OSPC"}, {"state_id", "99"}, {"country", ""}}, none},
                         {{{"tpl", "IDLE"}, {"state_id", ""}, {"postcode", ""}, {"tpl_name", ""}},
                          {"Invalid STATE_ID", "Invalid POST CODE", "TPL NAME is Blank",
                           "Undefined POST CODE", "TPL does not have any data !!"}},
                         {{{"state_id", "99"}}, {"Invalid POST CODE vs STATE_ID"}},
                         {{{"postcode", "3001"}}, none, Strings{post_box}},
                         {{{"postcode", "1670"}, {"address", "north ryde"}}, {post_box}, none},
                     });
}

TEST_F(ImportCheck, Courses) {
    // Hours of 0000 are called invalid, but 40, being short of four digits, undefined. A blank
    // anzsco, or NONVET with VET flag Y, concerns integrit alone; 611 with recognition 12 concerns
    // intgrit6 alone. Some changes bring a second remark because the row is also compared with
    // acc00030.
    expect<Course>(
        data.nat00030,
        {
            {{{"coursename", ""}, {"recognite", "14"}, {"curr_hr", "0000"}, {"q_foe", ""}},
             {"COURSE NAME is Blank", "Invalid COURSE HOURS", "Undefined FIELD OF EDUCATION CODE",
              "Recognition=14, but COURSE belongs to ACC00030"}},
            {{{"recognite", "13"}, {"vet_flag", ""}, {"qual", ""}, {"curr_hr", "40"}},
             {"Invalid RECORNITION STATUS", "Invalid VET FLAG", "Undefined QUALIFICATION CODE",
              "Undefined NOMINAL HOURS", "VET_Flag differnt from ACC00030"}},
            {{{"anzsco", ""}}, {"Undefined ANZSCO"}, none},
            {{{"anzsco", "NONVET"}}, {"Invalid ANZSCO vs VET FLAG"}, none},
            {{{"anzsco", "NONVET"}, {"vet_flag", "N"}},
             {"Invalid QUALIFICATION vs VET_FLAG", "VET_Flag differnt from ACC00030"}},
            {{{"qual", "611"}, {"recognite", "12"}}, none, Strings{"Invalid QUALIFICATION vs RECOGNITION"}},
            {{{"qual", "613"}},
             {"Invalid QUALIFICATION vs RECOGNITION", "Qualification differnt from ACC00030"}},
            {{{"course", "IDLE"}},
             {"Recognition=11/12, but not in ACC00030", "COURSE does not have any data !!"}},
        });
    // The row itself is unchanged here. Its recognition 11 is remarked on against 12 in acc00030,
    // whereas a 12 in the row passed this comparison above.
    data.acc00030.set(data.acc00030.at(0), &Course::recognite, "12");
    expect<Course>(data.nat00030, {{{}, {"Recognition differnt from ACC00030"}}});
}

TEST_F(ImportCheck, Modules) {
    // M needs a field of education, and C does not go with VET flag N; both changes also show up
    // against acc00060. Unsupervised hours of 5 lack their four digits, which intgrit6 alone
    // remarks on, while supervised hours of 0000 pass in both.
    expect<Module>(
        data.nat00060,
        {
            {{{"modulename", ""}, {"m_u_flag", ""}, {"vet_flag", ""}, {"m_foe", "X"}, {"curr_hr", ""}},
             {"MODULE NAME is Blank", "Invalid MODULE/UNIT OF COMPETENCY FLAG", "Invalid VET FLAG",
              "Undefined FIELD OF EDUCATION CODE", "Undefined NOMINAL HOURS (supervised)",
              "Unmatched M_U_FLAG with ACC00060"}},
            {{{"m_u_flag", "M"}, {"m_foe", ""}},
             {"Invalid M_U_FLAG vs FIELD_OF_EDUCATION", "Unmatched M_U_FLAG with ACC00060"}},
            {{{"vet_flag", "N"}},
             {"Invalid M_U_FLAG vs VET FLAG", "Wrong VET_FLAG for data defined in ACC00"}},
            {{{"unsup_hr", "5"}, {"curr_hr", "0000"}},
             none,
             Strings{"Undefined NOMINAL HOURS (unsupervised)"}},
            {{{"module", "IDLE"}},
             {"Unit of Competency not defined in ACC000", "MODULE does not have any data !!"}},
        });
}

TEST_F(ImportCheck, Clients) {
    // A blank eng_spoken passes with language 1201 but not with 9700, and a birthdate of @@@@@@@@
    // or a blank street passes too. A suburb that does not fit the postcode is a matter for
    // intgrit6, an hsl_year of 2010 one for integrit.
    expect<Client>(
        data.nat00080,
        {
            {{{"surname", ""},
              {"hsl", ""},
              {"sex", ""},
              {"atsi", ""},
              {"labour_fs", ""},
              {"disab_flag", ""},
              {"prior_edu", ""},
              {"atschool", ""},
              {"eng_spoken", ""},
              {"language", ""},
              {"country", ""}},
             {"CLIENT'S SURNAME and FIRSTNAME is Blank", "Invalid HIGHEST SCHOOL LEVEL (HSL)",
              "Invalid Gender code (SEX)", "Invalid INDIGENOUS status (ATSI)", "Invalid LABOUR_FORCE_STATUS",
              "Invalid DISABILITY FLAG (DISAB_FLAG)", "Invalid PRIOR EDUCATION ACHIEVEMENT FLAG (PRIOR_EDU)",
              "Invalid AT SCHOOL flag", "Invalid PROFICIENCY IN SPOKEN ENGLISH (ENG_SPOKEN)",
              "Undefined LANGUAGE code", "Undefined COUNTRY code"}},
            {{{"hsl", "02"}}, {"Invalid HSL_YEAR for Did not go to School"}},
            {{{"hsl_year", "2010"}}, {"Invalid Years Highest School Level"}, none},
            {{{"eng_spoken", ""}, {"language", "1201"}, {"birthdate", "@@@@@@@@"}, {"street", ""}}, none},
            {{{"eng_spoken", ""}, {"language", "9700"}},
             {"Invalid PROFICIENCY IN SPOKEN ENGLISH (ENG_SPOKEN)"}},
            {{{"postcode", "0001"}},
             {"Undefined POSTCODE"},
             Strings{"Invalid Postcode & Suburb combination", "Undefined POSTCODE"}},
            {{{"postcode", "3001"}}, {post_box}, Strings{"Invalid Postcode & Suburb combination", post_box}},
            {{{"hsl_year", ""}, {"birthdate", "32082005"}},
             {"Invalid YEAR OF HIGHEST SCHOOL LEVEL (HSL_YEAR)", "Out of reach YEAR OF HIGHEST SCHOOL LEVEL",
              "Too young to get the HSL_YEAR", "Invalid DATE _OF_BIRTH (BIRTHDATE)",
              "Client's age is outside [5...95] years"}},
            {{{"client", "IDLE"}},
             {"CLIENT with DISAB_FLAG=Y, but NO data in 90 file",
              "CLIENT with PRIOR_EDU=Y, but NO data in 100 file", "CLIENT does not have any data !!"}},
        });
    // The unchanged row already names a disability, so setting unspecify as well makes the two
    // contradict each other.
    expect<Disabilities>(data.nat00090,
                         {{{{"unspecify", "T"}}, {"CLIENT has Disability= 99 and mixed with others"}}});
    expect<PriorEducation>(data.nat00100, {{{{"client", "8"}}, {"CLIENT not defined in the Client matser"}}});
}

TEST_F(ImportCheck, Classes) {
    // These three supply combinations for the cases below: a course with recognition 14 and VET
    // flag N, and an M and a C module that both have N.
    add(Course{.course = "HOBBY", .recognite = "14", .vet_flag = "N"});
    add(Module{.module = "POTS", .m_u_flag = "M", .vet_flag = "N"});
    add(Module{.module = "ODD", .m_u_flag = "C", .vet_flag = "N"});
    // A date that does not exist, such as 31 April or 29 February 2009, is still compared, so the
    // first case also gets remarks on the order and the year. ODD is tried with funding F, which
    // suits a module with flag N and leaves the flag as the one fault; SSG with POTS does not suit
    // it.
    expect<Class>(
        data.nat00070,
        {
            {{{"class", "IDLE"},
              {"classname", ""},
              {"st_fund", ""},
              {"dsi", "01"},
              {"tpl", "X"},
              {"course", "X"},
              {"module", "X"},
              {"sch_hr", "20"},
              {"enrl_start", "31042010"},
              {"enrl_end", "29022009"}},
             {"CLASS NAME is Blank", "State Funding is Blank", "Invalid DELIVERY (DSI)",
              "TPL did not defined !", "CLASS has NO associated data", "Undefined COURSE", "Undefined MODULE",
              "Invalid STATE FUNDING (ST_FUND)", "Undefined SCHEDULE HOURS", "Invalid ENRL_START date",
              "Invalid ENRL_END date", "ENRL_END earlier than ENRL_START date",
              "ENRL_END before the COLLECTION year"}},
            {{{"course", "HOBBY"}},
             {"M_U_FLAG=C, Invalid COURSE's VET_FLAG=N", "M_U_FLAG=C, Invalid COURSE recgonition=14"},
             Strings{"M_U_FLAG=C, Invalid COURSE's VET_FLAG=N"}},
            {{{"module", "ODD"}, {"st_fund", "F"}}, {"M_U_FLAG=C, Invalid MODULE's VET_FLAG=N"}},
            {{{"module", "POTS"}, {"st_fund", "SSG"}},
             {"Invalid recgonition 11 for M_C_FLAG=M", "STATE FUNDING<>S / F, but Module VET_FLAG=N"}},
        });
}

TEST_F(ImportCheck, Enrolments) {
    // Z85 needs both ids, so contractid alone is remarked on. Other funding must have neither, and
    // LCP counts as such for intgrit6 alone. Two equal ids of zeros bring two further remarks from
    // integrit.
    const std::string lacks_ids = "Missing Contract_ID/Client_ID for Apprentice/Traineeship";
    const std::string has_ids = "With Contract_ID/Client_ID for Non Victoraia's Apprentice/Tra";
    // Has no course, so an enrolment in it must have commence 8. Its hours equal those of the
    // enrolment, which keeps the warning about differing hours out.
    add(Class{.class_ = "ALONE", .sch_hr = "0020"});
    // Outcome 50 is not accepted, and dsi 90 goes with 51 or 60. Outcome 70 continues, so its end
    // must lie after 2010, while 81 must not end in 2011. Blanks in vetis, crscomm, eligexem and
    // vetfeeh concern intgrit6 alone.
    expect<Enrolment>(
        data.nat00120,
        {
            {{{"st_fund", "P"}}, none},
            {{{"dsi", ""},
              {"st_reason", "09"},
              {"outcome", "52"},
              {"commence", "1"},
              {"fee_type", ""},
              {"client", "X"},
              {"class", "X"},
              {"st_fund", "Z"},
              {"sch_hr", ""},
              {"enrl_start", "31042010"},
              {"enrl_end", "29022009"}},
             {"Invalid DELIVERY (DSI)", "Invalid STUDY REASON (ST_REASON)", "Invalid MODULE OUTCOME",
              "Invalid COURSE COMMENCING", "Invalid FEE TYPE (CONCESSION)", "Undefined CLIENT",
              "Undefined CLASS", "Invalid STATE FUNDING (ST_FUND)", "Undefined SCHEDULE HOURS",
              "Invalid ENRL_START date", "Invalid ENRL_END date", "ENRL_END earlier than ENRL_START date",
              "ENRL_END before the COLLECTION year"}},
            {{{"dsi", "90"}, {"outcome", "50"}}, {"Invalid MODULE OUTCOME"}},
            {{{"dsi", "90"}, {"outcome", "70"}},
             {"Invalid DELIVERY (DSI)= 90 vs OUTCOME (<>51/60)",
              "ENRL_END <=REFERENCE_YEAR for Countinuing enrolment"}},
            {{{"outcome", "60"}},
             {"Invalid SCHEDULE HOURS <> 0000 vs OUTCOME = 60",
              "Invalid DELIVERY (DSI) <> 09 vs OUTCOME (= 51/60)"}},
            {{{"vetis", ""}, {"crscomm", ""}, {"eligexem", ""}, {"vetfeeh", ""}},
             none,
             Strings{"Invalid VET in School flag", "Invalid course commencment date",
                     "Invalid eligibility exemption indicator", "Invalid VET fee-help flag"}},
            {{{"class", "ALONE"}}, {"Not a course based, Commence should be 8"}},
            {{{"commence", "8"}, {"sch_hr", "0021"}},
             {"Course based enrolment, Commence can't be 8",
              "*WARNING* Class hours different from Enrolment schedule hours"}},
            {{{"outcome", "81"}, {"enrl_start", "31122009"}, {"enrl_end", "01012011"}},
             {"ENRL_END > REFERENCE_YEAR for Non-countinuing enrolment",
              "Non Assessable enrolment can not carry forward"}},
            {{{"st_fund", "Z85"}, {"contractid", "A"}}, {lacks_ids}},
            {{{"st_fund", "LCP"}, {"contractid", "A"}, {"client_app", "B"}}, none, Strings{has_ids}},
            {{{"contractid", "0000000000"}, {"client_app", "0000000000"}},
             {has_ids, "Contract_ID cannot be the same as Apprentice Client_ID",
              "Invalid Contract Id or Invalid Apprentice Client Id"},
             Strings{has_ids}},
        });
}

TEST_F(ImportCheck, Completions) {
    const std::string marked = "This information should not be Awarded";
    // Qualification 999 and VET flag N each rule out an award, and each gets its own remark after
    // the general one.
    add(Course{.course = "HOBBY", .qual = "999", .vet_flag = "N"});
    // The year must lie between 2000 and the collection's 2010, so 1999 and 2011 fall outside. In
    // the last case the keys are changed along with the codes, so that neither leads to a course
    // or client.
    expect<Completion>(
        data.nat00130,
        {
            {{{"compl_year", "2000"}}, none},
            {{{"compl_year", "1999"}, {"issue_flag", ""}}, {"Invalid COMPELETE YEAR", "Invalid ISSUE_FLAG"}},
            {{{"compl_year", "2011"}}, {"Invalid COMPELETE YEAR ( > 2010 )"}},
            {{{"course", "HOBBY"}},
             {marked, "Invalid QUALIFICATION 921 or 999", "Invalid VET_FLAG 'N' for Award course"}},
            {{{"course", "X"}, {"client", "X"}, {"trogcourse", "77"}, {"trogclient", "77"}},
             {"Invalid COURSE", "Invalid CLIENT"}},
        });
}

TEST_F(ImportCheck, AllButTheFirstRowOfAKeyAreDuplicates) {
    const std::pair<TableFile*, std::string> files[] = {{&data.nat00020, "TPL"},
                                                        {&data.nat00030, "COURSE"},
                                                        {&data.nat00060, "MODULE"},
                                                        {&data.nat00070, "CLASS"},
                                                        {&data.nat00080, "CLIENT"},
                                                        {&data.nat00120, "ENROLMENT (CLIENT+CLASS)"},
                                                        {&data.nat00130, "COURSE+CLIENT+COMPL_YEAR"}};
    for (const auto& [table, key] : files) {
        // With two copies each key stands three times, and two remarks are expected: the first row
        // is no duplicate. The exact list also shows that the copies cause no other remark.
        for (int copy = 0; copy < 2; ++copy) table->append_bytes(table->records()[0]);
    }
    check(Variant::integrit);
    for (const auto& [table, key] : files) EXPECT_EQ(remarks(*table), Strings(2, "Duplicate " + key));
}

TEST_F(ImportCheck, AnotherCollectionsActivityIsNoDataButACompletionIs) {
    // The class and enrolment belong to group 1, so group 2 has no activity and the module is
    // without data. The course is not, because the completion by client 7 counts whatever the
    // group.
    data.nat00000.set(Setting::collection, &ControlRecord::stat_group, "2");
    check(Variant::integrit);
    EXPECT_THAT(stored("ime2002", "class"), IsEmpty());
    EXPECT_THAT(stored("ime2003", "course"), ElementsAre("BSB20107"));
    EXPECT_THAT(stored("ime2008", "client"), ElementsAre("7"));
    EXPECT_THAT(remarks(data.nat00060), ElementsAre("MODULE does not have any data !!"));
    EXPECT_THAT(remarks(data.nat00030), IsEmpty());
}

TEST_F(ImportCheck, EachVariantHasItsOwnErrorColumns) {
    // Checks afresh for the variant and then counts columns, not rows, so tables without errors
    // can be compared too.
    const auto widths = [&](Variant variant) {
        check(variant);
        std::vector<std::size_t> columns;
        for (const char* table : {"err00020", "err00030", "err00060", "err00080", "err00120"}) {
            columns.push_back(stored(table).columns.size());
        }
        return columns;
    };
    // Gives err00080 an error row, whose other columns can then be read.
    data.nat00080.set(data.nat00080.at(0), &Client::sex, "");
    EXPECT_THAT(widths(Variant::integrit), ElementsAre(8, 10, 9, 17, 18));
    // Has to follow integrit, because the expectation below reads the err00080 that this variant
    // leaves behind.
    EXPECT_THAT(widths(Variant::intgrit6), ElementsAre(9, 9, 7, 22, 27));
    EXPECT_THAT(importing::stored(data, "err00080", {"employment", "a", "vsn"}),
                ElementsAre("01|0.00|123456789"));
}

}  // namespace
}  // namespace quendra::importing
