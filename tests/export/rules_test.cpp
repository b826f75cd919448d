// Every rule of the export's validation, each tripped by a change to a clean collection.
#include <sstream>

#include "clean_collection.h"

namespace quendra::exporting {
namespace {

using Texts = std::vector<std::string>;

// Checks the validation rule by rule: a case spoils the clean collection with a few changes
// written as text and lists the exact remarks that must follow. ExportRules does the work: expect
// restores the clean rows, has apply carry out the changes one by one, runs the validation and
// compares the remarks column of the val table that has the same number. An empty list of remarks
// states that the change is allowed, which fixes the limit of a rule from the other side. Changes
// are applied from left to right, so their order within a case matters.
struct Case {
    /// Separated by commas: `field=value` of the file's first row, `twice` for a copy of it, `gone` to
    /// mark it. With `table.` in front they apply to that table.
    std::string changes;
    Texts remarks;
};

// Holds the small language of the cases, so that the tests below are tables of changes and
// remarks.
class ExportRules : public CleanCollection {
protected:
    // The number picks both tables: for 00010 the changes go to nat00010 unless they name another
    // table, and the remarks are read from val00010. They are compared in order and with repeats,
    // so a remark too many fails like a missing one.
    void expect(const std::string& number, std::initializer_list<Case> cases) {
        for (const auto& [changes, remarks] : cases) {
            start_again();
            std::istringstream list{changes};
            // Skips the blanks after a comma but keeps those after an equals sign, so address_3=
            // Melbourne stores the name with a space in front. A value cannot contain a comma.
            for (std::string one; std::getline(list >> std::ws, one, ',');) apply("nat" + number, one);
            // Stops this call if the validation did not run through, since the remarks would then
            // say nothing about the rule.
            ASSERT_EQ(validate(), Validation::ran_through);
            EXPECT_EQ(stored("val" + number, "remarks"), remarks) << changes;
        }
    }

private:
    void apply(std::string name, std::string change) {
        // Only a dot before the equals sign names a table; one after it belongs to the value. For
        // acc00030.gone there is no equals sign, find gives npos, and the dot still counts as
        // earlier. With neither sign both are npos and the default table stays.
        if (const auto dot = change.find('.'); dot < change.find('=')) {
            name = change.substr(0, dot);
            change.erase(0, dot + 1);
        }
        std::vector<TableFile*> tables = data.nat_tables();
        tables.insert(tables.end(), {&data.acc00030, &data.acc00060});
        // The search gives an iterator to a pointer, hence the two stars. The result is used
        // without a check, so a case has to spell the table's name exactly.
        TableFile& table = **std::ranges::find(tables, name, &TableFile::name);

        // Every change goes to the first record, so that record has to exist.
        const char* first = table.records()[0];
        // Works on a copy of exactly one row's bytes, which is then handed back to the table.
        std::string row{first, table.layout().row_width()};
        if (change == "twice") {
            // Copies the row as it is at this moment: a field changed before twice is changed in
            // both rows, one changed after it in the first row only.
            table.append_bytes(row.data());
        } else if (change == "gone") {
            table.set_mark(first, true);
        } else {
            const auto sign = change.find('=');
            // Nothing after the equals sign empties the field, as in email= for a missing address.
            table.layout().at(change.substr(0, sign)).put(row.data(), change.substr(sign + 1));
            table.update_bytes(first, row.data());
        }
    }
};

// The last case copies the row before it empties the contact, so the blank contact is reported
// once and the duplicate for both rows. The post box warning needs postcode 3001 together with
// Melbourne, whatever its case or leading space; with CARLTON there is none.
TEST_F(ExportRules, Organisation) {
    expect("00010",
           {
               {"trog_name=", {"TROG's NAME/ADDRESS is blank"}},
               {"address_12=, phone=", {"TROG's NAME/ADDRESS is blank", "CONTACT's PERSONS/PHONE is blank"}},
               {"email=pat", {"Invalid Email Address"}},
               {"email=, organ_type=97, state_id=99", {}},
               {"organ_type=22, state_id=10", {"Invalid Training Organisation Type", "Invalid STATE_ID"}},
               {"postcode=OSPC", {"Undefined/Invalid POST CODE"}},
               {"postcode=3001, address_3= Melbourne", {"Warning ! Post box number"}},
               {"postcode=3001, address_3=CARLTON", {}},
               {"gone", {"No such TROG : 1234"}},
               {"twice, contact=",
                {"CONTACT's PERSONS/PHONE is blank", "Duplicate TROG !!", "Duplicate TROG !!"}},
           });
}

TEST_F(ExportRules, Locations) {
    // Ends with state_id=99, which a case can override by naming the field again, because the
    // later change wins. That is how the case with state_id=02 works.
    const std::string overseas = "postcode=OSPC, suburb=OVERSEAS, state_id=99, ";
    expect("00020",
           {
               {"state_id=", {"Invalid STATE_ID"}},
               {"postcode=@@@@, suburb=NOT STATED, state_id=99", {"Invalid POSTCODE"}},
               {"state_id=99", {"Invalid POSTCODE vs STATE_ID"}},
               {overseas + "country=2102", {}},
               {overseas + "country=2102, state_id=02", {"Invalid POSTCODE vs STATE_ID"}},
               {overseas + "country=1101", {"Invalid Country"}},
               {"twice", {"Duplicate TPL_NAME", "Duplicate TPL_NAME", "Duplicate TPL"}},
               {"tpl=A B, nat00070.tpl=A B, tpl_name=", {"Illegal space in TPL", "TPL NAME is Blank"}},
               {"suburb=MELBOURNE", {"Invalid Postcode & Suburb comb"}},
               {"postcode=3001, suburb=melbourne", {"Warning ! Post box number"}},
               {"country=", {"Invalid Country", "Invalid Country"}},
           });
}

// Emptying the qualification in ACC00030 switches off the comparison with it, so 514 passes there,
// as it does with recognition 12. A nominal hour of 0000 is accepted for the listed course but not
// for a local one.
TEST_F(ExportRules, Courses) {
    // Turns the course into one that is missing from ACC00030. The two changes belong together:
    // without the row, recognition 11 is reported, and with the row, recognition 14 is.
    const std::string local = "acc00030.gone, recognite=14, ";
    expect("00030",
           {
               {"twice", {"Duplicate COURSE"}},
               {local + "course=A B, nat00070.course=A B, coursename=",
                {"Illegal space in COURSE ID", "COURSE NAME is Blank"}},
               {local + "curr_hr=0000", {"Invalid COURSE HOURS"}},
               {"curr_hr=0000", {}},
               {"recognite=13", {"Invalid RECORNITION STATUS"}},
               {"vet_flag=", {"Invalid VET FLAG", "VET_Flag differnt from ACC00030"}},
               {"qual=500", {"Undefined QUALIFICATION CODE", "Qualification different from ACC00030"}},
               {"qual=514, acc00030.qual=", {}},
               {"qual=514, recognite=12", {}},
               {"q_foe=9998, anzsco=", {"Undefined FIELD OF EDUCATION CODE", "Undefined ANZSCO"}},
               {"anzsco=NONVET, curr_hr=350", {"Invalid ANZSCO vs VET FLAG", "Undefined NOMINAL HOURS"}},
               {local + "vet_flag=N", {"Invalid ANZSCO vs VET FLAG", "Invalid QUALIFICATION vs VET_FLAG"}},
               {local + "vet_flag=N, anzsco=NONVET, qual=912", {}},
               {"acc00030.gone", {"Recognition=11/12, but not in ACC00030"}},
               {"recognite=14", {"Recognition=14, but COURSE belongs to ACC00030"}},
               {"acc00030.recognite=12", {"Recognition differnt from ACC00030"}},
           });
}

// An empty field of education is allowed for a unit with flag C but not for a module with flag M.
// Hours of 0000 and hours that are no number, such as 00A0, get different remarks.
TEST_F(ExportRules, Modules) {
    // Makes a module that is not in ACC00060. It needs flag M, because a missing row is reported
    // for a unit with flag C.
    const std::string local = "acc00060.gone, m_u_flag=M, ";
    expect("00060",
           {
               {"twice", {"Duplicate MODULE"}},
               {local + "module=A B, nat00070.module=A B, modulename=",
                {"Illegal space in MODULE ID", "MODULE NAME is Blank"}},
               {"m_u_flag=X, vet_flag=y",
                {"Invalid MODULE/UNIT OF COMPETENCY FLAG", "Invalid VET FLAG",
                 "Unmatched M_U_FLAG with ACC00060"}},
               {local + "m_foe=", {"Invalid M_U_FLAG vs FIELD_OF_EDUCATION"}},
               {"m_foe=", {}},
               {"m_foe=999998", {"Undefined FIELD OF EDUCATION CODE"}},
               {"vet_flag=N", {"Invalid M_U_FLAG vs VET FLAG", "Wrong VET_FLAG for data defined in ACC00"}},
               {"curr_hr=00A0", {"Undefined NOMINAL HOURS (supervised)"}},
               {"curr_hr=0000", {"Module/UoC hours must not be zero"}},
               {"acc00060.gone", {"Unit of Competency not defined in ACC000"}},
           });
}

// The last birth dates fix the age limits, which fit an age counted at 30 June 2010: born on
// 30062005 a client is just 5 and passes, born a day later 4 and fails; born on 01071914 the
// client is 95 and passes, born a day earlier 96 and fails. The date 29021981 fails because 1981
// was no leap year.
TEST_F(ExportRules, Clients) {
    const std::string mismatch = "Invalid Postcode & Suburb combination";
    const std::string english = "Invalid PROFICIENCY IN SPOKEN ENGLISH (ENG_SPOKEN)";
    const std::string out_of_reach = "Out of reach YEAR OF HIGHEST SCHOOL LEVEL";
    const std::string age = "Client's age is outside [5...95] years";
    expect("00080",
           {
               {"street=, suburbr=",
                {"Street address cannot be blank", "Client residential suburb cannot be blank", mismatch}},
               {"twice", {"Duplicate CLIENT"}},
               {"firstname=, hsl=07",
                {"CLIENT'S SURNAME and FIRSTNAME is Blank", "Invalid HIGHEST SCHOOL LEVEL (HSL)"}},
               {"hsl=02, atschool=Y",
                {"Invalid HSL_YEAR for Did not go to School", "Invalid HSL and At_school flag"}},
               {"hsl=02, hsl_year=@@@@, birthdate=@@@@@@@@", {}},
               {"hsl=02, hsl_year=", {"Invalid YEAR OF HIGHEST SCHOOL LEVEL (HSL_YEAR)", out_of_reach}},
               {"hsl_year=2010", {"Invalid Year Highest School Level Completed"}},
               {"hsl_year=2011", {out_of_reach}},
               {"hsl_year=1909", {out_of_reach}},
               {"sex=, atsi=5, labour_fs=09",
                {"Invalid Gender code (SEX)", "Invalid INDIGENOUS status (ATSI)",
                 "Invalid LABOUR_FORCE_STATUS"}},
               {"atsi=1, country=2102", {"Check INDIGENOUS status vs COUNTRY"}},
               {"atsi=1", {}},
               {"disab_flag=, prior_edu=X, atschool=y",
                {"Invalid DISABILITY FLAG (DISAB_FLAG)",
                 "Invalid PRIOR EDUCATION ACHIEVEMENT FLAG (PRIOR_EDU)", "Invalid AT SCHOOL flag"}},
               {"eng_spoken=", {english}},
               {"eng_spoken=, language=9700", {}},
               {"eng_spoken=5, language=1201", {english}},
               {"language=ZZZZ, country=", {"Undefined LANGUAGE code", "Undefined COUNTRY code"}},
               {"postcode=3000", {mismatch}},
               {"postcode=ZZZZ", {mismatch, "Undefined POSTCODE"}},
               {"postcode=3001, suburbr=Melbourne", {"Warning ! Post box number"}},
               {"nat00090.gone, nat00100.gone",
                {"CLIENT with DISAB_FLAG=Y, but NO data in 90 file",
                 "CLIENT with PRIOR_EDU=Y, but NO data in 100 file"}},
               {"birthdate=01072005", {"Too young to get the HSL_YEAR", age}},
               {"birthdate=30062005", {}},
               {"birthdate=29021981", {"Invalid DATE _OF_BIRTH (BIRTHDATE)"}},
               {"birthdate=30061914", {age}},
               {"birthdate=01071914", {}},
           });
}

// The texts are expected as the table holds them, so the remark that ends in fla, 40 characters
// long, has to stay like that. In the second case unspecify comes before twice, so both rows carry
// it, and the remarks come grouped by finding and not by row.
TEST_F(ExportRules, DisabilitiesAndPriorEducation) {
    // Names six disabilities; physical and vision are already set in the clean row. With other as
    // well, every known code is set and the row is reported, but without it the same row passes.
    const std::string all = "hear_deaf=T, intellectu=T, learning=T, mental_ill=T, brain_imp=T, medical=T, ";
    const std::string flag = "CLIENT in the master file with DISAB_FLAG<>Y";
    const std::string mixed = "CLIENT has Disability= 99 and mixed with others";
    expect("00090", {
                        {"nat00080.gone", {"CLIENT not defined in the Client master file"}},
                        {"unspecify=T, twice, nat00080.disab_flag=N", {flag, flag, mixed, mixed}},
                        {"unspecify=T, physical=F, vision=F", {}},
                        {all + "other=T", {"CLIENT has Disability= 19 plus all known codes"}},
                        {all + "other=F", {}},
                    });
    expect("00100", {
                        {"nat00080.gone", {"CLIENT not defined in the Client matser"}},
                        {"nat00080.prior_edu=N", {"CLIENT in Master file with PRIOR_EDU fla"}},
                    });
}

// The codes of course and module are compared in full: BSB20107 for both is refused, while
// BSB20107A beside it passes. A course without VET is accepted only when the module has none
// either, its flag is M and the funding is S. Hours need their leading zeros, so 20 is undefined
// where 0020 is not.
TEST_F(ExportRules, Classes) {
    expect("00070",
           {
               {"twice", {"Duplicate CLASS"}},
               {"class=K 1, nat00120.class=K 1, classname=",
                {"Illegal space in CLASS ID", "CLASS NAME is Blank"}},
               {"st_fund=, dsi=50",
                {"State Funding is Blank", "Invalid DELIVERY Mode)", "Invalid STATE FUNDING (ST_FUND)"}},
               {"class=K2, nat00130.gone", {"No enrolment in class", "No enrolment in class"}},
               {"course=", {}},
               {"nat00030.vet_flag=N",
                {"M_U_FLAG=C, Invalid COURSE's VET_FLAG=N", "STATE FUNDING<>S, but Course VET_FLAG=N"}},
               {"nat00060.vet_flag=N, st_fund=F",
                {"M_U_FLAG=C, Invalid MODULE's VET_FLAG=N", "STATE FUNDING<>S / F, but Module VET_FLAG=N"}},
               {"nat00030.vet_flag=N, nat00060.vet_flag=N, nat00060.m_u_flag=M, st_fund=S", {}},
               {"module=BSB20107, nat00060.module=BSB20107", {"CourseID and ModuleID CANNOT be the same!"}},
               {"module=BSB20107A, nat00060.module=BSB20107A", {}},
               {"sch_hr=20, enrl_start=30022010, enrl_end=31062010",
                {"Undefined SCHEDULE HOURS", "Invalid ENRL_START date", "Invalid ENRL_END date"}},
               {"enrl_end=31122009",
                {"ENRL_END earlier than ENRL_START date", "ENRL_END before the COLLECTION year"}},
           });
}

// Delivery mode 90 and outcome 60 require each other, and with them hours of 0000, so the passing
// case changes all three. A class without a course takes commence 8 and no other. VET fee-help
// needs a suitable qualification: the 521 of the clean course is refused and 421 passes.
TEST_F(ExportRules, EnrolmentCodes) {
    // The repeated client, module and course is reported for both rows, but the repeated client
    // and class only once.
    const std::string repeat = "Duplicate ENROLMENT(CLIENT+MODULE+COURSE) module-BSBWOR202A";
    expect(
        "00120",
        {
            {"twice", {repeat, repeat, "Duplicate ENROLMENT (CLIENT+CLASS)"}},
            {"vetis=, eligexem=, vetfeeh=",
             {"Invalid VET in School flag", "Invalid eligibility exemption indicator",
              "Invalid Income contingent load indicator - VET Fee Help"}},
            {"dsi=, st_reason=09", {"Invalid DELIVERY Mode", "Invalid STUDY REASON (ST_REASON)"}},
            {"dsi=90", {"Invalid DELIVERY Mode = 90 vs OUTCOME (<>51/60)"}},
            {"dsi=90, outcome=60, sch_hr=0000", {}},
            {"outcome=60",
             {"Invalid SCHEDULE HOURS <> 0000 vs OUTCOME = 60",
              "Invalid DELIVERY Mode <> 90 vs OUTCOME (= 51/60)"}},
            {"outcome=50, commence=5, fee_type=",
             {"Invalid MODULE OUTCOME", "Invalid COURSE COMMENCING", "Invalid FEE TYPE (CONCESSION)"}},
            {"nat00080.gone, nat00070.gone", {"Undefined CLIENT", "Undefined CLASS"}},
            {"nat00070.course=, vetfeeh=Y",
             {"Not a course based, Commence should be 8",
              "VET fee-help cannot be 'Y' for module-only enrolment"}},
            {"nat00070.course=, commence=8", {}},
            {"sch_hr=21",
             {"*WARNING* Class hours different from Enrolment schedule hours", "Undefined SCHEDULE HOURS"}},
            {"vetfeeh=Y", {"If VET fee-help is 'Y' Qualification level must be 411,421,21"}},
            {"vetfeeh=Y, nat00030.qual=421", {}},
        });
}

// What a row must hold depends on its funding. With the P of the clean row, hours attended, pci,
// pcsi and anzsic may all be empty even for outcome 40, while other funds report one or more of
// them.
TEST_F(ExportRules, EnrolmentFunding) {
    // Fills the contract and apprentice numbers that L and LQ ask for. With T an apprentice number
    // alone is already reported, so a case adds these values only where the funding calls for them
    // or to show that they are refused.
    const std::string delta = "contractid=1, client_app=2, ";
    const std::string no_hours = "Hrs attend cannot be blank";
    const std::string undefined = "Invalid STATE FUNDING (ST_FUND)";
    const std::string not_apprentice = "With DELTA ContractID/ClientID for Non Apprentice/Traineeship";
    const std::string no_delta = "Invalid DELTA Contract ID or Apprentice number";
    expect("00120", {
                        {"st_fund=SSG, eligexem=Y, anzsic=",
                         {"Eligibility exemption indicator cannot be Y if fund is fee-fo",
                          "Must have SkillsVIC ANZSIC code"}},
                        {"st_fund=Z35", {"OUTCOME S/B EITHER 51 OR 52 IF ST_FUNDING IS Z35/Z36/70"}},
                        {"st_fund=Z35, dsi=90, outcome=52", {}},
                        {delta + "st_fund=L, outcome=40, hourattend=",
                         {"Hrs attend cannot be zero, if Outcome = 40 - Withdrawn", no_hours}},
                        {delta + "st_fund=LQ, outcome=40, hourattend=, pci=",
                         {no_hours, "Invalid SkillsVic Contract ID"}},
                        {"st_fund=PSG, pcsi=", {"Must have SkillsVIC ContractId and Schedule number"}},
                        {"hourattend=, outcome=40, pci=, pcsi=, anzsic=", {}},
                        {"st_fund=T, client_app=2", {not_apprentice}},
                        {delta + "st_fund=LX", {undefined, not_apprentice}},
                        {"st_fund=LQ, contractid=1", {no_delta}},
                        {"st_fund=z5", {undefined, no_delta}},
                        {"st_fund=", {undefined}},
                    });
}

// Outcome 70 must end after the 2010 collection, so 01012011 passes and the clean row's 30062010
// does not. With outcome 90 the end date is held against today, 15 June 2010: the day before gives
// the warning, the day itself the error. The exemption is accepted from 01072009 on, and an empty
// date counts as too early.
TEST_F(ExportRules, EnrolmentDates) {
    const std::string exemption = "Elig exemp not 'Y' if crs comm date is earlier 010709";
    const std::string ends_later = "ENRL_END > REFERENCE_YEAR for Non-countinuing enrolment";
    expect(
        "00120",
        {
            {"enrl_start=30022010, enrl_end=31062010", {"Invalid ENRL_START date", "Invalid ENRL_END date"}},
            {"enrl_end=31122009",
             {"ENRL_END earlier than ENRL_START date", "ENRL_END before the COLLECTION year"}},
            {"outcome=70", {"ENRL_END <=REFERENCE_YEAR for Countinuing enrolment"}},
            {"outcome=70, enrl_end=01012011", {}},
            {"outcome=81, enrl_start=01012011, enrl_end=01012011",
             {ends_later, "Non Assessable enrolment can not carry forward"}},
            {"outcome=90, enrl_end=14062010", {"*WARNING* Training completed, valid outcome code required"}},
            {"outcome=90, enrl_end=15062010", {"ERROR!! Valid outcome code required"}},
            {"crscomm=02022010", {"Course commencement date is later than enrol_start date"}},
            {"eligexem=Y, crscomm=", {exemption}},
            {"eligexem=Y, crscomm=30062009", {exemption}},
            {"eligexem=Y, crscomm=01072009", {}},
        });
    // The clean row with outcome 90 brings no remark when the check is run in 2009. This comes
    // last because start_again does not put the date back.
    today = {2009, 11, 1};
    expect("00120", {{"outcome=90", {}}});
}

// Years from 2000 to 2010 are accepted. The warning about a missing enrolment concerns the current
// year only, so an award of 2000 passes without a matching class. In the case with two course rows
// the copy is made before the flag is changed, so one row has Y and one N, and the award is still
// reported.
TEST_F(ExportRules, Completions) {
    expect("00130",
           {
               {"twice", {"Duplicate COURSE+CLIENT+COMPL_YEAR"}},
               {"compl_year=2011, issue_flag=", {"Invalid COMPELETE YEAR > 2010", "Invalid ISSUE_FLAG"}},
               {"compl_year=1999", {"Invalid COMPELETE YEAR"}},
               {"compl_year=2000, nat00070.course=", {}},
               {"nat00030.qual=921", {"Invalid QUALIFICATION 921 or 999"}},
               {"nat00030.twice, nat00030.vet_flag=N", {"Invalid VET_FLAG 'N' for Award course"}},
               {"client=8", {"Invalid CLIENT", "Warning ! No enrolment for current year"}},
               {"nat00070.course=", {"Warning ! No enrolment for current year"}},
           });
}

}  // namespace
}  // namespace quendra::exporting
