// The reports of qualifications and modules completed.
#include "reports/figures.h"
#include "reports/programs.h"
#include "table/sort.h"

namespace quendra::reports {
namespace {

// Turns completions and finished enrolments into report rows. The two award lists return the
// source's rows as they are, put in order by by_name. The two counts first tally into a map, then
// look each code up in a Syllabus and write a ResultTable row for it. They take their figures from
// different places: one from completion records, the other from enrolment outcomes.
Result by_name(const View<Completion>& completions) {
    auto rows = completions.rows();
    sort_by_key(rows,
                [](const Completion* row) { return joined(row->surname, row->firstname, row->compl_year); });
    return {List<Completion>{rows}};
}

}  // namespace

Result st_rpt5(const Source& source) {
    return by_name(source.completions());
}

Result st_rpt6(const Source& source) {
    return by_name(source.current_completions());
}

Result st_rpt13(const Source& source) {
    // Both levels are ordered maps, so the rows come out by course and then by year without a
    // sort. A new year's count starts at zero.
    std::map<Text<10>, std::map<Text<4>, std::int64_t>> awards;
    for (const Completion& completion : source.completions())
        ++awards[completion.course][completion.compl_year];

    ResultTable table{number("completion", 7), text("compl_year", 4), text("qual_code", 10),
                      text("qual_name", 100)};
    const Syllabus syllabus{source};
    for (const auto& [code, years] : awards) {
        const Course* course = syllabus.course(code);
        // A course that the syllabus does not know is dropped with its counts.
        if (course == nullptr) continue;
        for (const auto& [compl_year, count] : years) table.add(count, compl_year, code, course->coursename);
    }
    return table.finish();
}

Result st_rpt14(const Source& source) {
    const RowMap classes{source.classes(), &Class::class_};
    Tally<12, std::int64_t> completed;
    for (const Enrolment& enrolment : source.enrolments()) {
        if (!enrolment.outcome.one_of("20", "60", "51", "53", "81")) continue;
        // Classes of the same module add to one count. An enrolment whose class is not found is
        // not counted.
        if (const Class* taken = classes.find(enrolment.class_)) ++completed[taken->module];
    }

    ResultTable table{number("completion", 7), text("module", 12), text("modulename", 100)};
    const Syllabus syllabus{source};
    for (const auto& [code, count] : in_order(completed)) {
        if (const Module* module = syllabus.module(code)) table.add(count, code, module->modulename);
    }
    return table.finish();
}

}  // namespace quendra::reports
