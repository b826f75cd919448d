// The dump of the year's enrolments.
#include "reports/programs.h"

namespace quendra::reports {

// Joins each enrolment within the source's year key to its class by class_key, and through that
// class to its module and course, and writes one row for it. It reads the full tables in
// source.data and narrows the enrolments itself, instead of using source.enrolments() and
// source.classes().
Result enrolment_dump(const Source& source) {
    ResultTable table{text("client", 10),      text("surname", 30),     text("firstname", 30),
                      text("module", 12),      text("modulename", 100), text("course", 10),
                      text("coursename", 100), text("enrl_start", 8),   text("enrl_end", 8),
                      text("outcome", 2),      number("sch", 6),        text("fee_type", 1),
                      text("st_fund", 3),      text("st_reason", 2),    text("class", 12),
                      text("classname", 50),   text("crscomm", 8),      text("vetfeeh", 1),
                      text("eligexem", 1),     text("anzsic", 2),       text("class_key", 27)};
    const Syllabus syllabus{source};
    const RowMap classes{source.data.nat00070.all(), &Class::class_key};
    for (const Enrolment& e : source.data.nat00120.all().within(&Enrolment::class_key, source.year_key())) {
        // A failed lookup gives a blank row instead of ending the join, so the enrolment is still
        // listed, with the class, module or course cells left blank.
        const Class& taken = or_blank(classes.find(e.class_key));
        const Module& module = or_blank(syllabus.module(taken.module));
        const Course& course = or_blank(syllabus.course(taken.course));
        // Cells are matched to columns by position alone, so a change here needs the same change
        // in the list above.
        table.add(e.client, e.surname, e.firstname, taken.module, module.modulename, taken.course,
                  course.coursename, e.enrl_start, e.enrl_end, e.outcome, e.sch_hr.number(), e.fee_type,
                  e.st_fund, e.st_reason, e.class_, taken.classname, e.crscomm, e.vetfeeh, e.eligexem,
                  e.anzsic, e.class_key);
    }
    return table.finish();
}

}  // namespace quendra::reports
