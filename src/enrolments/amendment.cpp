// The field rules of an enrolment.
#include "enrolments/amendment.h"

#include "records/standard.h"
#include "shell/day_and_month.h"

namespace quendra::enrolments {
namespace {

// This is wider than takes_skillsvic_contract(): a code that starts with "L" keeps its stored
// `pci` at redisplay even when the identifier may not be typed for it.
bool keeps_skillsvic_contract(const FundingCode& code) {
    return code.starts_with("L") || takes_skillsvic_contract(code);
}

Message invalid(const char* text, End which) {
    return error(text, which == End::start ? "Error (002) !! Enrolment activity start date "
                                           : "Error (002) !! Enrolment activity end date ");
}

Verdict check_calendar_and_order(const Amendment& a, End which) {
    const bool start = which == End::start;
    if (!chkdate3(start ? a.start : a.end)) return invalid("Invalid date", which);
    // While the other end is blank there is nothing to compare, so the dates can be filled in
    // either order.
    if ((start ? a.end : a.start).blank() || !a.starts_after_end()) return {};
    return error(
        start ? "Start activity date > End activity date" : "Start activity date after End activity date",
        "Error (008) !! Enrolment activity date ");
}

/// What the outcome has against that end's year; null for nothing.
const char* outcome_against_year(const Amendment& a, End which) {
    if (which == End::start) {
        // The empty outcome is in the list so that a start date can be entered before the outcome.
        // With collection year 2024 and a start in 2023, "51" is refused, while "70" and "" pass.
        const bool refused =
            a.start_offset() < 0 && !a.hh.outcome.one_of("20", "30", "40", "81", "82", "70", "");
        return refused ? "Continous enrolment, must ends with outcome=20/30/40/81/82!" : nullptr;
    }
    if (a.hh.outcome == "70" && a.end_offset() < 0) {
        return "Continous outcome must carry on to the next collection year";
    }
    return a.overruns_year() ? "Non continous outcome must be completed within current collection year"
                             : nullptr;
}

}  // namespace

void Amendment::take(const Enrolment& enrolment) {
    hh = enrolment;
    start = DateParts::of(hh.enrl_start);
    end = DateParts::of(hh.enrl_end);
}

CodeList Amendment::state_funds() const {
    const auto offered = [hobby = acfex == "F"](const StateFund& row) {
        // The comparison is of text: for a hobby program "01" and "02" drop out and "03" stays.
        return !hobby || row.funding > "02";
    };
    return codes_of(data.st_fund, offered).briefly({"st_fund", "state_fund", "detail"});
}

bool Amendment::starts_in_window() const {
    // With a window of 2 and collection year 2024, starts from 2022 to 2024 pass, and
    // ends_in_window() takes ends from 2024 to 2026.
    return start_offset() <= 0 && start_offset() >= -activity_window(uomx);
}

bool Amendment::ends_in_window() const {
    return end_offset() >= 0 && end_offset() <= activity_window(uomx);
}

bool Amendment::lasts_too_long() const {
    // Both ends can lie in their windows and still be too far apart: with a window of 2, from 2022
    // to 2026 is 4 years.
    return end_offset() - start_offset() > activity_window(uomx);
}

bool takes_skillsvic_contract(const FundingCode& code) {
    return code.one_of("L", "LCP", "LSG", "Z45", "Z55") || in_skillsvic_schedule_group(code);
}

// The values are overwritten in the buffer itself, so one blanked here does not return when the
// funding is changed back.
void apply_display_rules(Amendment& amendment) {
    Enrolment& hh = amendment.hh;
    if (!in_delta_group(hh.st_fund)) hh.contractid = hh.client_app = "";
    if (in_fee_for_service_group(hh.st_fund)) hh.eligexem = "N";
    if (!in_anzsic_group(hh.st_fund)) hh.anzsic.clear();
    if (!keeps_skillsvic_contract(hh.st_fund)) hh.pci.clear();
    if (!in_skillsvic_schedule_group(hh.st_fund)) hh.pcsi.clear();
    if (hh.outcome == "60") hh.sch_hr = "0000";  // Credit transfer carries no hours.
    if (is_recognition(hh.outcome)) hh.dsi = "90";
    if (amendment.module_only()) {
        hh.commence = "8";
        hh.vetfeeh = "N";
    }
}

bool suits_no_delivery(const Text<2>& outcome) {
    return outcome >= "50" && outcome <= "60";
}

void couple_delivery(Enrolment& hh) {
    // Clearing comes first, so that "90" goes when the outcome does not suit it, as with "20", and
    // the next line can still set it. An outcome that suits but forces nothing leaves the mode as
    // it was.
    if (hh.dsi == "90" && !suits_no_delivery(hh.outcome)) hh.dsi.clear();
    if (hh.outcome == "50" || is_recognition(hh.outcome)) hh.dsi = "90";
}

Verdict check_day(Text<2>& dd, End which) {
    // The day is judged without its month, so "31" passes here; check_year() tests the whole date
    // once the year is in.
    if (completes_to_at_most(dd, "31")) return {};
    return invalid(which == End::start ? "Invalid day !!" : "Invalid day !! ", which);
}

Verdict check_month(Text<2>& mm, End which) {
    if (completes_to_at_most(mm, "12")) return {};
    return invalid("Invalid month", which);
}

Verdict check_year(Amendment& amendment, End which) {
    const bool start = which == End::start;
    Text<4>& yy = start ? amendment.start.yy : amendment.end.yy;
    // `yy` refers into the amendment, so the calendar, window and outcome tests below all see the
    // completed year. The digits are tested before those, as the year offsets are computed from
    // its number.
    complete_year(yy);
    if (!yy.all_digits()) return invalid("Invalid year ", which);
    if (Verdict verdict = check_calendar_and_order(amendment, which)) return verdict;
    if (!(start ? amendment.starts_in_window() : amendment.ends_in_window())) {
        return error("Data outside the scope", "Error (008) !! Enrolment activity date");
    }
    if (const char* text = outcome_against_year(amendment, which)) {
        return error(text, "Error (008) !! Invalid outcome");
    }
    return {};
}

Verdict check_date(const Amendment& amendment, End which) {
    const Date date = (which == End::start ? amendment.start : amendment.end).ddmmyyyy();
    if (date.blank()) return {};
    if (!date.all_digits()) return invalid("Invalid entry !! ", which);
    // The activity window and the outcome are not looked at here, unlike in check_year().
    return check_calendar_and_order(amendment, which);
}

}  // namespace quendra::enrolments
