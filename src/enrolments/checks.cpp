// The catalogue of checks on an enrolment.
#include "enrolments/checks.h"

#include "enrolments/code_boxes.h"
#include "records/standard.h"

namespace quendra::enrolments {
namespace {

// clang-format off
/// E: Save's. R: Return's, where it differs from Save, by its step. G: the global update's own.
enum Id {
    // The order here does not decide the order of running; the lists in the functions at the end
    // do. Each id used in such a list needs its row in the catalogue. join_dates is a step among
    // the checks rather than a test.
    E01, E02, E03, E04, E05, E06, E07, E08, E09, E10, E11, E12, E13, E14, E15, E16, E17, E18, E19, E20, E21,
    E22a, E22b, E23, E24, E25, E26, join_dates, E27, E28, E29, E30, E31, E32, E33, E34, E35,
    R01, R03, R04, R06, R16, R19, R22, R23, R25, R27,
    G01, G02, G03,
};
// clang-format on

using A = const Amendment&;

struct Check {
    Id id;
    // True means that the check has failed. The buffer is read-only here; changes belong in
    // `mend`.
    bool (*fails)(A);
    /// One without an icon does not stop the run: it is a notice, or has no text at all.
    Message message;
    /// What a failure changes in the buffer.
    void (*mend)(Amendment&) = nullptr;
};

constexpr const char* blank_title = "Error (001) !! All enrolment information";
constexpr const char* order_title = "Error (008)  !! Enrolment activity date";
constexpr const char* contract_missing = "Must have SkillsVIC ContractId information";
constexpr const char* continuous = "Continous enrolment, must ends with outcome=20/30/40";

Message invalid_entry(const char* text) {
    return error(text, "Error (002) !! Invalid Entry");
}

Message invalid_year(End which) {
    return error(which == End::start ? "Enrolment activity start date!!" : "Enrolment activity end date !!",
                 "Error (002) !! Invalid Entry (year)");
}

Message invalid_outcome(const char* text) {
    return error(text, "Error (008) !! Invalid outcome");
}

Message skillsvic(const char* text) {
    return error(text, "Error (002) !! SkillsVIC");
}

Message skillsvic_funding(const char* text) {
    return error(text, "Error (002) !! For funding from SkillsVIC");
}

Message stop(const char* text) {
    return {.text = text, .icon = Icon::stop};
}

// For steps that must run each time: the check counts as failed, so its mend is applied, and its
// empty message lets the run go on.
bool always(A /*amendment*/) {
    return true;
}

// Fields that may stay empty are not in this list. The local funding is one: E24 looks it up only
// when it is filled.
bool has_blank(A a) {
    const Enrolment& hh = a.hh;
    return hh.commence.blank() || hh.dsi.blank() || hh.sch_hr.blank() || hh.st_fund.blank() ||
           hh.fee_type.blank() || a.start.blank() || a.end.blank() || hh.st_reason.blank() ||
           hh.outcome.blank();
}

bool lacks_schedule(A a) {
    return in_skillsvic_schedule_group(a.hh.st_fund) && a.hh.pcsi.blank();
}

bool continues_to_no_end(A a) {
    // Only a start before the collection year matters. With collection year 2024, a start in 2023
    // with outcome "51" fails and with "70" passes, while a start in 2024 passes with any outcome.
    return a.start_offset() < 0 && !a.hh.outcome.one_of("20", "30", "40", "81", "82", "90", "70");
}

/// A course that is not on file is given the benefit of the doubt.
bool is_below_fee_help_level(A a) {
    // The key is the collection's systrog followed by the course. A course found with qual "421"
    // is high enough and gives false; one with any qual outside the list gives true, and then E22b
    // blanks the flag.
    const Course* course = a.data.nat00030.by_trogcourse.find(a.collection.systrog + a.coursex);
    return course != nullptr && !course->qual.one_of("411", "421", "211", "213", "221", "222");
}

// The lower bound is the caller's: E02 passes "51" and R06 passes "50", so outcome "50" with mode
// "90" is cleared by the first and kept by the second, unless is_recognition() sets it again. The
// upper bound "60" is included in both.
void couple_from(std::string_view least_outcome, Enrolment& hh) {
    if (hh.dsi == "90" && (hh.outcome < least_outcome || hh.outcome > "60")) hh.dsi.clear();
    if (is_recognition(hh.outcome)) hh.dsi = "90";
}

// clang-format off
const Check catalogue[] = {
    {E01, has_blank, error("Blank is not allowed !! ", blank_title)},
    {E02, always, {},
     [](Amendment& a) {
         // This runs ahead of E03, so a mode cleared here is refused there as blank, and the user
         // has to pick another.
         couple_from("51", a.hh);
         // Four zeros also satisfy E19, which wants nothing but digits in the hours.
         if (a.hh.outcome == "60") a.hh.sch_hr = "0000";
     }},
    {E03, [](A a) { return !a.hh.dsi.one_of("10", "20", "30", "40", "90"); },
     invalid_entry("Delivery type !!")},
    {E04, [](A a) { return !is_valid_outcome(a.hh.outcome); }, invalid_entry("Outcome identifier !!")},
    {E05,
     [](A a) {
         return !a.hh.st_reason.one_of("01", "02", "03", "04", "05", "06", "07", "08", "11", "12", "@@");
     },
     invalid_entry("Study Reason !!")},
    {E06,
     [](A a) { return in_restricted_outcome_group(a.hh.st_fund) && !a.hh.outcome.one_of("51", "52", "70"); },
     error("INVALID OUTCOME CODE !!", "Error (002) !! Outcome must be either 51, 52 or 70")},
    {E07,
     [](A a) { return in_delta_group(a.hh.st_fund) && (a.hh.contractid.blank() || a.hh.client_app.blank()); },
     error("Must have both DELTA ContractId and Contract ClientID information !!",
           "Error (002) !! For OTTE funded Traineeship/Apprenticeship")},
    {E08, [](A a) { return !in_delta_group(a.hh.st_fund) && !is_blank(a.hh.contractid + a.hh.client_app); },
     error("Should not have any DELTA ContractId and Contract ClientID information !! (erased)",
           "Error (002) !! For Non-Traineeship/Apprenticeship"),
     [](Amendment& a) { a.hh.contractid = a.hh.client_app = ""; }},
    {E09, lacks_schedule, skillsvic_funding("Must have SkillsVIC Contract & Schedule information")},
    {E10, [](A a) { return in_skillsvic_contract_group(a.hh.st_fund) && a.hh.pci.blank(); },
     skillsvic_funding(contract_missing)},
    {E11, [](A a) { return a.hh.eligexem == "Y" && date_value(a.hh.crscomm) < 2009'07'01; },
     skillsvic_funding("Elig exemp not 'Y' if crs comm date is earlier 010709")},
    {E12, [](A a) { return !a.hh.eligexem.one_of("N", "Y"); },
     skillsvic_funding("Eligibility exemption indicator must be 'N' or 'Y'")},
    {E13, [](A a) { return in_fee_for_service_group(a.hh.st_fund) && a.hh.eligexem == "Y"; },
     skillsvic("Eligibility exemption indicator cannot be Y if fund is fee-for-service!")},
    {E14, [](A a) { return a.hh.outcome == "40" && a.hh.hourattend.blank(); },
     skillsvic("Actual Hours attended required!")},
    {E15, [](A a) { return !a.hh.vetfeeh.one_of("N", "Y"); }, skillsvic("VET fee-help must be Y or N")},
    {E16, [](A a) { return in_anzsic_group(a.hh.st_fund) && a.hh.anzsic.blank(); },
     skillsvic_funding("ANZSIC cannot be blank for funding PSG, LSG and SSG")},
    {E17, [](A a) { return !in_skillsvic_contract_group(a.hh.st_fund) && !a.hh.pci.blank(); },
     skillsvic_funding("Must not have SkillsVIC ContractId information (erased)"),
     [](Amendment& a) { a.hh.pci = a.hh.pcsi = ""; }},
    {E18, [](A a) { return in_hours_attended_group(a.hh.st_fund) && a.hh.hourattend.blank(); },
     skillsvic_funding("Hours Attended CANNOT BE BLANK!!)")},
    {E19, [](A a) { return !a.hh.sch_hr.all_digits(); },
     invalid_entry("Scheduled hours !! (must be 4 digits)")},
    {E20, [](A a) { return !is_valid_commence(a.hh.commence); }, invalid_entry("Course commencing !!")},
    {E21, [](A a) { return !a.hh.vetis.one_of("N", "Y"); }, invalid_entry("VET in School flag !!")},
    {E22a, [](A a) { return a.hh.vetfeeh == "Y" && a.module_only(); },
     stop("Vetfeeh cannot be 'Y' for Module-only enrolments"),
     [](Amendment& a) { a.hh.vetfeeh = "N"; }},
    {E22b, [](A a) { return a.hh.vetfeeh == "Y" && is_below_fee_help_level(a); },
     stop("If vetfeeh='Y', the qualification level (nat00030) must be 411, 421, 211, 213, 221 or 222"),
     [](Amendment& a) { a.hh.vetfeeh.clear(); }},
    {E23, [](A a) { return !a.state_funds().has(a.hh.st_fund); }, invalid_entry("State funding !!")},
    {E24, [](A a) { return !a.hh.local_fund.blank() && !local_funds(a.data).has(a.hh.local_fund); },
     invalid_entry("Local funding !!")},
    {E25, [](A a) { return !family(a.data.classif8, "FEE_TYPE").has(a.hh.fee_type); },
     invalid_entry("Fee/Concession type !!")},
    {E26, [](A a) { return date_value(a.start.ddmmyyyy()) > date_value(a.end.ddmmyyyy()); },
     error("Start date after End date !!", order_title)},
    {join_dates, always, {},
     [](Amendment& a) {
         // The parts are joined into the buffer after the test of their order and before the
         // calendar tests, so `hh` holds the dates as typed even when a later check stops the run.
         // passes_return() places the step in the same way.
         a.hh.enrl_start = a.start.ddmmyyyy();
         a.hh.enrl_end = a.end.ddmmyyyy();
     }},
    {E27, [](A a) { return !chkdate3(a.start); }, invalid_entry("Enrolment activity start date !!")},
    {E28, [](A a) { return !chkdate3(a.end); }, invalid_entry("Enrolment activity end date !!")},
    {E29, [](A a) { return !a.starts_in_window(); }, invalid_year(End::start)},
    {E30, [](A a) { return !a.ends_in_window(); }, invalid_year(End::end)},
    {E31, [](A a) { return a.hh.outcome == "70" && a.end_offset() <= 0; },
     error("Activity end within current collection !! ", "Error (002) !! Invalid Outcome 70")},
    {E32, [](A a) { return a.module_only() && a.hh.commence != "8"; },
     {"For non-course based  record, system will default the commencing  to 8"},
     [](Amendment& a) { a.hh.commence = "8"; }},
    {E33, [](A a) { return a.overruns_year(); },
     invalid_outcome("Non continous outcome must be completed within current collection year")},
    {E34, continues_to_no_end,
     invalid_outcome("Continous enrolment, must ends with outcome=20/30/40/81/82/90!")},
    {E35, [](A a) { return a.lasts_too_long(); },
     warning("Total activity more than maximum no of years!!", "Warning (002) !! Enrolment activity date")},

    {R01, has_blank, error("Blank is not allowed !!", blank_title)},
    {R03,
     [](A a) {
         const FundingCode& code = a.hh.st_fund;
         // A code also counts when it is a piece of the one text "L#Z55", so both "L" and "Z55"
         // need the contract identifier.
         return (code.one_of("LCP", "LSG") || occurs_within(code, "L#Z55")) && a.hh.pci.blank();
     },
     skillsvic_funding(contract_missing)},
    {R04, lacks_schedule, skillsvic_funding("Must have SkillsVIC ScheduleId information")},
    {R06, always, {}, [](Amendment& a) { couple_from("50", a.hh); }},
    {R16, [](A a) { return !codes_of(a.data.st_fund).has(a.hh.st_fund); }, invalid_entry("State funding !!")},
    {R19, [](A a) { return a.starts_after_end(); }, error("Start date after End date !!", order_title)},
    {R22, [](A a) { return a.start_offset() > 0; }, invalid_year(End::start)},
    {R23, [](A a) { return a.end_offset() < 0; }, invalid_year(End::end)},
    {R25, [](A a) { return a.overruns_year(); },
     error("Activity end after current collection !! ", "Error (002) !! Invalid Outcome ")},
    {R27, continues_to_no_end, invalid_outcome(continuous)},

    {G01, [](A a) { return a.start.blank() != a.end.blank(); },
     error("Both dates must be blank or filled with date !!", "Error !! Enrolment activity")},
    {G02, [](A a) { return a.hh.outcome.one_of("81", "82") && a.start_offset() < 0; },
     error("can't start from previous year !! ", "Error (002) !! Non-assessanle enrolment")},
    {G03, [](A a) { return a.hh.outcome > "40" && a.hh.outcome != "70" && a.start_offset() < 0; },
     invalid_outcome(continuous)},
};
// clang-format on

bool run(Desk& desk, Amendment& amendment, std::initializer_list<Id> sequence) {
    // The checks run in the order given and share one buffer, so a mend made by an early one is
    // seen by those after it. The result is true when the caller may go on.
    for (const Id id : sequence) {
        // The result of the search is used without a test for the end, so an id that has no row in
        // the catalogue must not be listed.
        const Check& check = *std::ranges::find(catalogue, id, &Check::id);
        if (!check.fails(amendment)) continue;
        // The mend comes before the message, so the buffer is changed even if the run then stops.
        // E22a, for example, sets vetfeeh to "N" and stops, and at the next attempt that check
        // passes.
        if (check.mend) check.mend(amendment);
        // A message with an icon ends the run whatever the desk answers: later checks are skipped
        // even if it does not refuse. A warning that can be passed therefore belongs at the end of
        // a list, as E35 does in passes_save().
        if (check.message.icon != Icon::none) return !desk.refuses(check.message);
        // A plain notice, such as that of E32, is shown and the run goes on with the mended value.
        // A step without text passes in silence.
        if (!check.message.text.empty()) desk.notice(check.message.text);
    }
    return true;
}

}  // namespace

// clang-format off
bool passes_save(Desk& desk, Amendment& amendment) {
    // The order matters. E01 makes sure that the required fields are filled before their codes are
    // judged, E02 settles the delivery mode before E03 tests it, and the calendar tests E27 and
    // E28 come before those that count in years.
    return run(desk, amendment, {E01, E02, E03, E04, E05, E06, E07, E08, E09, E10, E11, E12, E13, E14, E15,
                                 E16, E17, E18, E19, E20, E21, E22a, E22b, E23, E24, E25, E26, join_dates,
                                 E27, E28, E29, E30, E31, E32, E33, E34, E35});
}

// This list shares many checks with Save but differs in its rules. R16 accepts any state fund on
// file, where E23 takes only those offered for the class, and R22 and R23 bound one side of each
// year instead of the whole window. The VET fee-help pair and the span warning are not run.
bool passes_return(Desk& desk, Amendment& amendment) {
    return run(desk, amendment, {R01, E07, R03, R04, E18, R06, E03, E05, E13, E15, E12, E16, E04, E19, E20,
                                 R16, E24, E25, R19, join_dates, E27, E28, R22, R23, E31, R25, E32, R27});
}
// clang-format on

bool passes_global_update(Desk& desk, Amendment& entries) {
    // A blank entry skips its own checks. G01 has to pass first: it lets through both dates or
    // neither, so a blank start then means a blank end as well, and the date checks can be left
    // out. With && the first failure ends it, so one refusal is shown and not several.
    return (entries.hh.sch_hr.blank() || run(desk, entries, {E19})) && run(desk, entries, {G01}) &&
           (entries.start.blank() || run(desk, entries, {R19, E27, E28, E29, E30, E31, R25, G02, G03}));
}

bool passes_vet_fee_help(Desk& desk, Amendment& amendment) {
    // Even a failure leaves its mark on the amendment: vetfeeh becomes "N" for a module-only class
    // and blank for a course below the level, so the caller should show the field again.
    return run(desk, amendment, {E22a, E22b});
}

bool passes_outcome_year(Desk& desk, Amendment& amendment) {
    return run(desk, amendment, {R25});
}

bool passes_span(Desk& desk, Amendment& amendment) {
    // E35 is a warning that mends nothing, so for a span that is too long the result rests on
    // whether the desk refuses it.
    return run(desk, amendment, {E35});
}

}  // namespace quendra::enrolments
