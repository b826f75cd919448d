// The import's rules for classes, enrolments and completions.
#include "checks/activity.h"
#include "import/rules.h"

namespace quendra::importing {

using namespace checks;
using enum Variant;

// clang-format off

Findings<Class> nat70(const Run& run) {
    // Indexes the staged enrolments by class code, so that the test for a class without data is
    // one lookup per class instead of a scan. It looks at this import's enrolments alone: a class
    // whose enrolments are already in the NAT tables but not staged is still reported. The rule
    // holds the index by reference.
    const RowMap attended{run.staged.enrolments.rows, &Enrolment::class_};
    // A rule is a message and a predicate, optionally followed by the variant it belongs to and a
    // function that supplies a value for the message. The value function of the recognition rule
    // reads course_row without a test, so it depends on its predicate, which has already required
    // that row. That predicate compares text: recognition 12 is reported for a class that teaches
    // a unit, 11 is not.
    return run.check<CheckedClass>(run.staged.classes, {
        {"Duplicate CLASS", duplicate},
        {"CLASS NAME is Blank", class_name_blank},
        {"State Funding is Blank", funding_blank},
        {"Invalid DELIVERY (DSI)", invalid_delivery_mode},
        {"TPL did not defined !", [](auto& c) { return !c.known.locations.contains(c.tpl); }},
        {"CLASS has NO associated data", [&](auto& c) { return !attended.contains(c.class_); }},
        {"Undefined COURSE", course_missing},
        {"Undefined MODULE", module_missing},
        {"M_U_FLAG=C, Invalid COURSE's VET_FLAG=N", unit_in_non_vet_course},
        {"M_U_FLAG=C, Invalid MODULE's VET_FLAG=N", teaches_non_vet_unit},
        {"M_U_FLAG=C, Invalid COURSE recgonition=",
         [](auto& c) { return teaches_unit(c) && c.course_row && c.course_row->recognite > "11"; }, integrit,
         [](auto& c) { return std::string{c.course_row->recognite}; }},
        {"Invalid recgonition 11 for M_C_FLAG=M", [](auto& c) {
            // Both rows are tested before use, because a class may name a course or module that
            // was not found. Such a class passes here and is left to the Undefined COURSE and
            // Undefined MODULE rules.
            return c.module_row && c.module_row->m_u_flag == "M" &&
                   c.course_row && c.course_row->recognite == "11";
        }},
        {"STATE FUNDING<>S / F, but Module VET_FLAG=N",
         [](auto& c) { return module_not_vet(c) && !Text<3>{c.st_fund.trimmed()}.one_of("S", "F", "SF"); }},
        {"Invalid STATE FUNDING (ST_FUND)", undefined_funding},
        {"Undefined SCHEDULE HOURS", undefined_hours},
        {"Invalid ENRL_START date", invalid_start},
        {"Invalid ENRL_END date", invalid_end},
        {"ENRL_END earlier than ENRL_START date", ends_before_start},
        {"ENRL_END before the COLLECTION year", ends_before_collection},
    });
}

// Some of these rules divide a case between them. With delivery 90, outcome 40 breaks the first
// delivery rule while 51 and 60 pass; 55 passes it too, being between 50 and 60, and is caught by
// the list of valid outcomes instead.
Findings<Enrolment> nat120(const Run& run) {
    // The two Contract_ID/Client_ID rules share this test, one with its negation, so no enrolment
    // can be told both that its identifiers are missing and that it should have none. A change to
    // who counts as an apprentice moves both rules together.
    const auto is_apprentice = [&](const Enrolment& e) {
        // Both comparisons below use the code as name_key returns it, not the field as staged.
        const Text<3> code = name_key(e.st_fund);
        // LCP is added for integrit alone. An LCP enrolment without identifiers is therefore
        // reported there, while in the other variant funds_apprentices decides by itself.
        return funds_apprentices(code) || (run.variant == integrit && code == "LCP");
    };
    // The predicates here, is_apprentice included, only read what they capture; keep it so, since
    // the check is given a thread count. The rule on equal identifiers first requires a contract
    // number, as otherwise two blank fields would count as equal and every enrolment without
    // identifiers would be reported.
    return run.check<CheckedEnrolment>(run.staged.enrolments, {
        {"Duplicate ENROLMENT (CLIENT+CLASS)", duplicate},
        {"Invalid DELIVERY (DSI)", invalid_delivery_mode},
        {"Invalid STUDY REASON (ST_REASON)", invalid_study_reason},
        {"Invalid DELIVERY (DSI)= 90 vs OUTCOME (<>51/60)",
         [](auto& e) { return e.dsi == "90" && (e.outcome < "50" || e.outcome > "60"); }},
        {"Invalid SCHEDULE HOURS <> 0000 vs OUTCOME = 60", credit_transfer_with_hours},
        {"Invalid DELIVERY (DSI) <> 09 vs OUTCOME (= 51/60)",
         [](auto& e) { return e.dsi != "90" && e.outcome.one_of("51", "60"); }},
        {"Invalid MODULE OUTCOME",
         [](auto& e) { return !e.outcome.one_of("20", "30", "40", "51", "60", "70", "81", "82"); }},
        {"Invalid COURSE COMMENCING", invalid_commencing},
        {"Invalid VET in School flag", invalid_vet_in_schools, intgrit6},
        {"Invalid course commencment date", [](auto& e) { return e.crscomm.blank(); }, intgrit6},
        {"Invalid eligibility exemption indicator", invalid_exemption, intgrit6},
        {"Invalid VET fee-help flag", invalid_fee_help, intgrit6},
        {"Invalid FEE TYPE (CONCESSION)", undefined_fee_type},
        {"Undefined CLIENT", undefined_client},
        {"Undefined CLASS", undefined_class},
        {"Not a course based, Commence should be 8", commences_without_course},
        {"Course based enrolment, Commence can't be 8",
         [](auto& e) { return e.commence == "8" && e.class_row && !module_only(e); }},
        {"*WARNING* Class hours different from Enrolment schedule hours", hours_not_as_class},
        {"Invalid STATE FUNDING (ST_FUND)", undefined_funding},
        {"Undefined SCHEDULE HOURS", undefined_hours},
        {"Invalid ENRL_START date", invalid_start},
        {"Invalid ENRL_END date", invalid_end},
        {"ENRL_END earlier than ENRL_START date", ends_before_start},
        {"ENRL_END before the COLLECTION year", ends_before_collection},
        {"ENRL_END > REFERENCE_YEAR for Non-countinuing enrolment", ends_later_but_not_continuing},
        {"ENRL_END <=REFERENCE_YEAR for Countinuing enrolment", continuing_but_ended},
        {"Non Assessable enrolment can not carry forward",
         [](auto& e) { return e.outcome > "70" && e.period.start.yy < e.known.ref_yr; }},
        {"Missing Contract_ID/Client_ID for Apprentice/Traineeship",
         [&](auto& e) { return lacks_delta_id(e) && is_apprentice(e); }},
        {"With Contract_ID/Client_ID for Non Victoraia's Apprentice/Traineeship",
         [&](auto& e) { return has_delta_id(e) && !is_apprentice(e); }},
        {"Contract_ID cannot be the same as Apprentice Client_ID",
         [](auto& e) { return !e.contractid.blank() && e.contractid == e.client_app; }, integrit},
        {"Invalid Contract Id or Invalid Apprentice Client Id",
         [](auto& e) { return e.contractid.one_of("0000000000", "@@@@@@@@@@"); }, integrit},
    }, Threads{4});
}

// The first rule looks a completion up by the address of its stored row, not by its key. Two
// completions with equal contents are thus told apart, but the set of marked rows has to refer to
// the very rows that are being checked.
Findings<Completion> nat130(const Run& run) {
    // The message about the completion year is put together for each run, because it quotes the
    // collection's reference year. Code that compares messages can't treat that one as a constant.
    return run.check<CheckedCompletion>(run.staged.completions, {
        {"This information should not be Awarded",
         [&](auto& c) { return run.reference.marked.contains(&c.stored); }},
        {"Duplicate COURSE+CLIENT+COMPL_YEAR ", duplicate},
        {"Invalid COMPELETE YEAR ( > " + run.known.ref_yr + " )", completed_after_collection},
        {"Invalid COMPELETE YEAR ", completed_too_long_ago},
        {"Invalid ISSUE_FLAG", invalid_issue_flag},
        {"Invalid COURSE ", [](auto& c) { return !c.course_row; }},
        {"Invalid QUALIFICATION 921 or 999", awards_no_qualification},
        {"Invalid VET_FLAG 'N' for Award course", awards_non_vet_course},
        {"Invalid CLIENT", awarded_to_no_client},
    });
}

// clang-format on

}  // namespace quendra::importing
