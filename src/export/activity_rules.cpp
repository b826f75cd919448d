// The export's rules for enrolments and completions.
#include <future>

#include "checks/activity.h"
#include "export/rules.h"
#include "records/funding.h"
#include "records/standard.h"

namespace quendra::exporting {
namespace {

using namespace checks;

// Tests the code as it is written, where the two sets below convert it to upper case first. L and
// T work as prefixes, so LSG belongs; PSG and Z55 must match whole.
bool in_hours_blank_set(const FundingCode& code) {
    return code.starts_with("L") || code.starts_with("T") || code.one_of("PSG", "Z55");
}

// Each code must match whole once in upper case: "lq" belongs here but "LQ1" does not, although
// "LQ1" is in the apprenticeship set below. A code added to one set does not reach the other.
bool in_contract_id_set(const FundingCode& code) {
    return FundingCode{upper(code)}.one_of("L", "LCP", "LSG", "LQ", "Z55");
}

/// Narrower than the DELTA group, which takes every code that begins with "L".
bool in_apprenticeship_set(const FundingCode& any_case) {
    const FundingCode code = upper(any_case);
    // LQ is a prefix here, so LQ1 belongs, while the four codes listed before it must match whole.
    return code.one_of("LCP", "LSG", "QIL", "DLQ") || code.starts_with("LQ") || occurs_within(code, "L#Z55#");
}

// Either case of the flag counts. Anything else, blank included, means no fee help, so the two
// rules that call this pass over the row.
bool uses_fee_help(const Enrolment& e) {
    return e.vetfeeh.one_of("Y", "y");
}

/// An enrolment in a class of its code.
struct Taken {
    // Goes on into the findings, so the enrolment rows must stay in place until nat120 has
    // reported them.
    const Enrolment* enrolment;
    Text<10> client;
    Text<10> course;
    Text<12> module;
    Date enrl_start;
};

/// For each course, module and start date that the client has twice, lists all that they take of the module.
void list_repeats(std::span<const Taken> of_client, Findings<Enrolment>& findings) {
    // The client is left out because the span already belongs to one client. Course and module
    // fill 10 and 12 of the 30 characters, which leaves 8 for the start date.
    const auto key = [](const Taken& t) { return joined(t.course, t.module, t.enrl_start); };
    std::vector<Text<30>> keys(of_client.size());
    std::ranges::transform(of_client, keys.begin(), key);
    // for_each_run gathers neighbours, so equal keys must be brought together first. Only the
    // copied keys are sorted; the client's rows keep their order.
    std::ranges::sort(keys, {}, &Text<30>::view);
    for_each_run(keys, std::identity{}, [&](auto alike) {
        if (alike.size() < 2) return;
        // Skips the course at the front of the key. The target is as wide as a module, so the
        // start date behind it is not part of the comparison below.
        const Text<12> module = alike.front().substr(sizeof(Taken::course));
        for (const Taken& taken : of_client) {
            // Compares the module alone, so rows under another course or start date are listed
            // too. With module M twice under course A and once under B on the same date, all three
            // rows are listed. Were it twice under B as well, there would be two repeated keys and
            // each of the four rows would be listed twice.
            if (taken.module != module) continue;
            findings.push_back(
                {taken.enrolment, "Duplicate ENROLMENT(CLIENT+MODULE+COURSE) module-" + module});
        }
    });
}

// Joins enrolments to classes, because course and module stand on the class, then hands each
// client's rows to list_repeats. It returns its findings instead of writing to the error table,
// which lets nat120 run it on a thread of its own.
Findings<Enrolment> repeated_modules(const Extract& extract) {
    auto taken = room_for<Taken>(extract.tmp2002.size());
    for_each_pair(extract.tmp00120.all().rows(), &Enrolment::class_, extract.tmp00070.all().rows(),
                  &Class::class_, [&](const Enrolment& e, const Class& in) {
                      taken.push_back({&e, e.client, in.course, in.module, e.enrl_start});
                  });
    // Puts each client's rows side by side; otherwise one client could fall into several runs and
    // repeats between them would be missed.
    sort_by_key(taken, &Taken::client);
    Findings<Enrolment> findings;
    for_each_run(taken, &Taken::client, [&](auto of_client) { list_repeats(of_client, findings); });
    return findings;
}

void report_awards_without_enrolment(const Context& known, const Table<Pairing>& pairings,
                                     Table<CompletionError>& errors) {
    // Serves both pairings and completions, so that the two sides are joined in the same order and
    // can be compared.
    const auto key = [](const auto& row) { return joined(row.client, row.course); };
    const RowMap<20, Pairing> enrolled{pairings.all(), key};
    for (const Completion* row : known.files.completions) {
        // Only awards of the reference year whose client key begins with this organisation's
        // prefix are looked up; earlier awards need no current enrolment.
        if (row->compl_year != known.ref_yr || !row->trogclient.starts_with(known.systrog)) continue;
        if (!enrolled.contains(key(*row))) report(errors, *row, "Warning ! No enrolment for current year");
    }
}

}  // namespace

// Works in two parts: the rule table judges each enrolment, and repeated_modules looks across a
// client's enrolments in the extract. Both yield findings first, and the error table is written
// only at the end, by the calling thread.
void nat120(const Context& known, const Extract& extract, DateValue today, Table<EnrolmentError>& errors) {
    // Dates are numbers in year, month, day order, so a plain comparison puts them in time order:
    // 20090630 is below this one.
    constexpr DateValue exemptions_began = 20090701;
    constexpr DateValue outcome_90_ended = 20091101;
    const RowMap courses{extract.data.nat00030.all(), &Course::trogcourse};
    const auto level_without_fee_help = [&](const Class* in) {
        // The course table is keyed by organisation prefix and course together. No class, a blank
        // course or a course not found gives null, and then the rule stays silent: it speaks only
        // of a course that was found with another level.
        const Course* course = in && !in->course.blank() ? courses.find(known.systrog + in->course) : nullptr;
        return course && !course->qual.one_of("411", "421", "211", "213", "221", "222");
    };

    // Each entry pairs a message with a test that is true when the row is wrong. The tests may run
    // on several threads at once, so they must only read what they share, such as the course map
    // captured by reference.
    const Rules<CheckedEnrolment> rules{
        {"Duplicate ENROLMENT (CLIENT+CLASS)", duplicate},
        {"Invalid VET in School flag", invalid_vet_in_schools},
        {"Invalid eligibility exemption indicator", invalid_exemption},
        {"Eligibility exemption indicator cannot be Y if fund is fee-for-service!",
         [](auto& e) { return e.eligexem == "Y" && in_fee_for_service_group(e.st_fund); }},
        {"Invalid Income contingent load indicator - VET Fee Help", invalid_fee_help},
        {"Invalid DELIVERY Mode", invalid_delivery_mode},
        {"Invalid STUDY REASON (ST_REASON)", invalid_study_reason},
        {"Invalid DELIVERY Mode = 90 vs OUTCOME (<>51/60)",
         [](auto& e) { return e.dsi == "90" && (e.outcome < "51" || e.outcome > "60"); }},
        {"OUTCOME S/B EITHER 51 OR 52 IF ST_FUNDING IS Z35/Z36/70",
         [](auto& e) {
             return in_restricted_outcome_group(e.st_fund) && !e.outcome.one_of("51", "52", "70");
         }},
        {"Invalid SCHEDULE HOURS <> 0000 vs OUTCOME = 60", credit_transfer_with_hours},
        {"Invalid DELIVERY Mode <> 90 vs OUTCOME (= 51/60)",
         [](auto& e) { return e.dsi != "90" && is_recognition(e.outcome); }},
        {"Invalid MODULE OUTCOME",
         [](auto& e) {
             return !e.outcome.one_of("20", "30", "40", "51", "52", "53", "54", "60", "70", "81", "82", "90");
         }},
        {"Invalid COURSE COMMENCING", invalid_commencing},
        {"Hrs attend cannot be zero, if Outcome = 40 - Withdrawn",
         [](auto& e) {
             return e.outcome == "40" && in_hours_attended_group(e.st_fund) && e.hourattend.blank();
         }},
        {"Hrs attend cannot be blank",
         [](auto& e) { return in_hours_blank_set(e.st_fund) && e.hourattend.blank(); }},
        {"Invalid SkillsVic Contract ID",
         [](auto& e) { return in_contract_id_set(e.st_fund) && e.pci.blank(); }},
        {"Must have SkillsVIC ContractId and Schedule number",
         [](auto& e) { return in_skillsvic_schedule_group(e.st_fund) && (e.pci.blank() || e.pcsi.blank()); }},
        {"Must have SkillsVIC ANZSIC code",
         [](auto& e) { return in_anzsic_group(e.st_fund) && e.anzsic.blank(); }},
        {"Invalid FEE TYPE (CONCESSION)", undefined_fee_type},
        {"Undefined CLIENT", undefined_client},
        {"Undefined CLASS", undefined_class},
        {"Not a course based, Commence should be 8", commences_without_course},
        {"*WARNING* Class hours different from Enrolment schedule hours",
         [](auto& e) {
             // Outcomes 60 and 90 are absent from this list, so differing hours raise no warning
             // for them.
             return hours_not_as_class(e) &&
                    e.outcome.one_of("20", "30", "40", "51", "52", "53", "54", "70", "81", "82");
         }},
        {"VET fee-help cannot be 'Y' for module-only enrolment",
         [](auto& e) { return uses_fee_help(e) && module_only(e); }},
        {"If VET fee-help is 'Y' Qualification level must be 411,421,211,213,221,222",
         [&](auto& e) { return uses_fee_help(e) && level_without_fee_help(e.class_row); }},
        {"Invalid STATE FUNDING (ST_FUND)", undefined_funding},
        {"Undefined SCHEDULE HOURS", undefined_hours},
        {"Invalid ENRL_START date", invalid_start},
        {"Invalid ENRL_END date", invalid_end},
        {"ENRL_END earlier than ENRL_START date", ends_before_start},
        {"ENRL_END before the COLLECTION year", ends_before_collection},
        {"ENRL_END > REFERENCE_YEAR for Non-countinuing enrolment", ends_later_but_not_continuing},
        {"ENRL_END <=REFERENCE_YEAR for Countinuing enrolment", continuing_but_ended},
        {"*WARNING* Training completed, valid outcome code required",
         [&](auto& e) { return e.outcome == "90" && today > date_value(e.enrl_end); }},
        {"ERROR!! Valid outcome code required",
         [&](auto& e) {
             // Complements the warning before it, and the two never hold together. With today at
             // 20100315, an end date of 20100228 gives the warning and one of 20100630 gives this
             // error.
             return e.outcome == "90" && today <= date_value(e.enrl_end) && today > outcome_90_ended;
         }},
        {"Course commencement date is later than enrol_start date",
         [](auto& e) { return date_value(e.crscomm) > date_value(e.enrl_start); }},
        {"Elig exemp not 'Y' if crs comm date is earlier 010709",
         [](auto& e) { return e.eligexem == "Y" && date_value(e.crscomm) < exemptions_began; }},
        {"Non Assessable enrolment can not carry forward",
         [](auto& e) { return e.outcome > "70" && e.period.start.yy > e.known.ref_yr; }},
        {"With DELTA ContractID/ClientID for Non Apprentice/Traineeship",
         [](auto& e) { return has_delta_id(e) && !in_apprenticeship_set(e.st_fund); }},
        {"Invalid DELTA Contract ID or Apprentice number",
         [](auto& e) { return lacks_delta_id(e) && in_apprenticeship_set(e.st_fund); }},
    };
    // std::async copies its arguments, so std::cref is needed to pass the extract itself; pointers
    // into a copy would not outlive the task. If the next step throws, the future's destructor
    // still waits for the task to finish.
    auto repeats = std::async(std::launch::async, repeated_modules, std::cref(extract));
    const Findings<Enrolment> findings = findings_in(known.files.enrolments, rules, known, Threads{4});
    // Waits for the task and rethrows what it threw. Repeats are reported before the rule findings
    // whichever finishes first, which keeps the order of errors steady between runs.
    report(errors, repeats.get());
    report(errors, findings);
}

void nat130(const Context& known, const Extract& extract, Table<CompletionError>& errors) {
    // The second message is built at run time: with a ref_yr of 2009 it ends in "> 2009".
    const Rules<CheckedCompletion> rules{
        {"Duplicate COURSE+CLIENT+COMPL_YEAR ", duplicate},
        {"Invalid COMPELETE YEAR > " + known.ref_yr, completed_after_collection},
        {"Invalid COMPELETE YEAR ", completed_too_long_ago},
        {"Invalid ISSUE_FLAG", invalid_issue_flag},
        {"Invalid QUALIFICATION 921 or 999", awards_no_qualification},
        {"Invalid VET_FLAG 'N' for Award course", awards_non_vet_course},
        {"Invalid CLIENT", awarded_to_no_client},
    };
    check(known.files.completions, rules, known, errors);
    // Needs the whole set of pairings, not just one completion, so it runs apart from the rule
    // table.
    report_awards_without_enrolment(known, extract.tmp2002, errors);
}

}  // namespace quendra::exporting
