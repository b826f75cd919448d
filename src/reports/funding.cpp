// The two reports by state funding source: performance, and ACE programs.
#include <array>

#include "reports/figures.h"
#include "reports/programs.h"

namespace quendra::reports {
namespace {

/// One funding source's activity, parted into some kinds.
template <std::size_t Kinds>
struct Breakdown {
    // Indexed by kind: a position in `outcomes`, or an AceGroup.
    std::array<Activity, Kinds> of;
    // Equals the sum of `of` as long as activity goes in through add.
    Activity all;

    // The kind is not checked and must be below Kinds.
    void add(std::size_t kind, const Activity& activity) {
        of[kind] += activity;
        all += activity;
    }
    // Going through add brings `all` up to date as well, so more.all must not be added again.
    void operator+=(const Breakdown& more) {
        for (std::size_t kind = 0; kind < Kinds; ++kind) add(kind, more.of[kind]);
    }
};

/// Any other outcome is of one further kind, "undefined".
constexpr std::array<std::string_view, 8> outcomes{"20", "30", "40", "50", "60", "70", "81", "82"};
using ByOutcome = Breakdown<outcomes.size() + 1>;

// The position doubles as the index into ByOutcome. "40" gives 2; "51" is not in the list, so find
// returns the end and the result is 8, the last slot, which holds the undefined outcomes.
std::size_t kind_of(std::string_view outcome) {
    return std::ranges::find(outcomes, outcome) - outcomes.begin();
}

/// In tenths of a percent; 0 of nothing.
std::int64_t rate(std::int64_t part, std::int64_t whole) {
    // 2 of 3 gives (2000 + 1) / 3 = 667, which a column with one decimal shows as 66.7. The test
    // for zero keeps the division defined.
    return whole == 0 ? 0 : rounded(part * 1000, whole);
}

void list_performance(ResultTable& table, std::string_view st_fund, const ByOutcome& activity) {
    const auto hours = [&](auto... outcome) { return (activity.of[kind_of(outcome)].sch + ...); };
    // Both rates are of hours, not of enrolments, and leave out 50, 60, 70 and undefined outcomes.
    // With 60 hours of "20", 20 each of "30" and "40", 100 of "81" and none of "82", mlcr is 160
    // of 200, or 80.0, and pass_rate is 60 of 100, or 60.0.
    const std::int64_t mlcr = rate(hours("20", "81"), hours("20", "30", "40", "81", "82"));
    const std::int64_t pass_rate = rate(hours("20"), hours("20", "30", "40"));
    table.add(st_fund, hours("20"), hours("30"), hours("40"), hours("50"), hours("60"), hours("70"),
              hours("81"), hours("82"), activity.of.back().sch, activity.all.sch, mlcr, pass_rate,
              activity.all.n);
}

// The values index a ByAceGroup, and ace_group_count gives its size, so it must stay last.
enum AceGroup : std::size_t { lit, vce, gae, emp, na, voce, ace_group_count };
using ByAceGroup = Breakdown<ace_group_count>;

/// A class's course and module as the accredited lists describe them or, failing that, the organisation.
class AceClassifier {
public:
    explicit AceClassifier(const Source& source)
        : own_(source),
          courses_(source.data.acc00030.all(), &Course::course),
          modules_(source.data.acc00060.all(), &Module::module) {}

    // The first test that fits decides, so their order matters: a course with qualification 611 is
    // vce even if its module's vet_flag is "N".
    AceGroup group_of(const Class& row) const {
        if (qualification(row.course).one_of("611", "613")) return vce;

        const Module* accredited = modules_.find(row.module);
        const Module& own = or_blank(own_.module(row.module));
        // An accredited row is taken even if its flag is blank; the organisation's own module
        // counts just when there is no accredited one.
        if ((accredited ? *accredited : own).vet_flag == "N") return gae;

        // An accredited field that starts with "0000" gives way to the organisation's. A blank one
        // does not, and so reaches the last line with a blank narrow_field.
        const bool has_field = accredited && !accredited->m_foe.starts_with("0000");
        const Text<4> narrow_field = (has_field ? *accredited : own).m_foe;
        if (narrow_field == "1201") return lit;
        if (narrow_field.one_of("1203", "1205", "1299")) return emp;
        // A blank field means na just for an accredited module. A module found in the
        // organisation's list alone, with a blank field, ends as voce.
        return accredited && accredited->m_foe.blank() ? na : voce;
    }

private:
    Text<3> qualification(const Text<10>& course) const {
        if (course.blank()) return {};
        const Course* accredited = courses_.find(course);
        // The organisation's course is looked up just when the accredited list lacks it; if
        // neither has it, the qualification is blank.
        return or_blank(accredited ? accredited : own_.course(course)).qual;
    }

    Syllabus own_;
    RowMap<10, Course> courses_;
    RowMap<12, Module> modules_;
};

// The cells follow the order of st_rpt1's columns, which is not that of AceGroup.
void list_programs(ResultTable& table, std::string_view identifier, std::string_view fund,
                   const ByAceGroup& activity) {
    const auto& of = activity.of;
    table.add(identifier, fund, of[lit].n, of[lit].sch, of[vce].n, of[vce].sch, of[gae].n, of[gae].sch,
              of[emp].n, of[emp].sch, of[na].n, of[na].sch, of[voce].n, of[voce].sch, activity.all.n,
              activity.all.sch);
}

}  // namespace

Result st_rpt12(const Source& source) {
    Tally<3, ByOutcome> funds;
    for (const Enrolment& enrolment : source.enrolments()) {
        // Activity::of gives outcome "60" no hours, so such an enrolment adds to ttl_enrl but to
        // none of the hour columns.
        funds[enrolment.st_fund].add(kind_of(enrolment.outcome), Activity::of(enrolment));
    }

    // The codes in st_fund have 3 characters; the column has 5 so that "Total" fits.
    ResultTable table{text("st_fund", 5),        number("outcome_20", 8), number("outcome_30", 8),
                      number("outcome_40", 8),   number("outcome_50", 8), number("outcome_60", 8),
                      number("outcome_70", 8),   number("outcome_81", 8), number("outcome_82", 8),
                      number("undefined", 8),    number("total", 9),      number("mlcr", 5, 1),
                      number("pass_rate", 5, 1), number("ttl_enrl", 6)};
    ByOutcome total;
    for (const auto& [st_fund, activity] : in_order(funds)) {
        list_performance(table, st_fund, activity);
        // The total row is summed from the funds' rows, and its rates are worked out anew from the
        // summed hours instead of averaged.
        total += activity;
    }
    list_performance(table, "Total", total);
    return table.finish();
}

Result st_rpt1(const Source& source) {
    const AceClassifier classifier{source};
    Tally<27, AceGroup> groups;
    // Classifying each class once spares the lookups for each enrolment. If a class key comes
    // twice, the first row's group stands.
    for (const Class& row : source.classes()) groups.try_emplace(row.class_key, classifier.group_of(row));

    Tally<3, ByAceGroup> funds;
    for (const Enrolment& enrolment : source.enrolments()) {
        const auto group = groups.find(enrolment.class_key);
        // An enrolment whose class is not among the source's classes is left out of its fund and
        // so of the totals too.
        if (group != groups.end()) funds[enrolment.st_fund].add(group->second, Activity::of(enrolment));
    }

    ResultTable table{
        text("identifier", 15), text("fund", 3),        number("lit_enr", 7),   number("lit_sch", 10),
        number("vce_enr", 7),   number("vce_sch", 10),  number("gae_enr", 7),   number("gae_sch", 10),
        number("emp_enr", 7),   number("emp_sch", 10),  number("na_enr", 7),    number("na_sch", 10),
        number("voce_enr", 7),  number("voce_sch", 10), number("total_enr", 7), number("total_sch", 10)};
    ByAceGroup total;
    for (const auto& [st_fund, activity] : in_order(funds)) {
        list_programs(table, source.sysclass(), st_fund, activity);
        total += activity;
    }
    list_programs(table, "totals:", "", total);
    return table.finish();
}

}  // namespace quendra::reports
