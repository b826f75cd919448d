// The quality checks of VET flags.
#include "reports/programs.h"

namespace quendra::reports {
namespace {

/// Whether the code stands anywhere within the text: "FS" admits "F", "S" and "FS".
bool admits(std::string_view codes, const Text<3>& st_fund) {
    // The blank test is needed because a search for an empty text succeeds at position 0, which
    // would admit a blank funding source everywhere. Any run of characters matches, so "FSZ70"
    // admits "Z70" and also "SZ".
    return !st_fund.blank() && codes.find(st_fund.trimmed()) != std::string_view::npos;
}

// Reads the whole course table, not just the organisation's courses. The two conditions exclude
// each other, so a course gets one line at most, and one with a blank flag gets none.
void check_courses(const Source& source, ResultTable& table) {
    for (const Course& course : source.data.nat00030.all()) {
        const auto list = [&](std::string_view comment) {
            table.add("", course.course, course.asco, course.vet_flag, "", "", "", "", comment);
        };
        if (course.asco == "NON-VET" && course.vet_flag == "Y") list("ASCO=NON-VET, VET_FLAG=Y");
        if (course.asco != "NON-VET" && course.vet_flag == "N") list("ASCO<>NON-VET, VET_FLAG=N");
    }
}

// Reads the whole module table. A module can get two lines: one flagged "Y" whose ACFE code is
// unknown is listed as not in the master and, because the missing program counts as a blank flag,
// as different from it too.
void check_modules(const Source& source, ResultTable& table) {
    const RowMap programs{source.data.acfe.all(), &AcfeProgram::acfe};
    for (const Module& module : source.data.nat00060.all()) {
        const auto list = [&](std::string_view comment) {
            table.add("", "", "", "", module.module, module.acfe, module.vet_flag, "", comment);
        };
        const AcfeProgram* program = programs.find(module.acfe);
        if (program == nullptr) list("ACFE not in ACFE master");
        if (or_blank(program).vet_flag != module.vet_flag) list("VET_FLAG different FROM ACFE master");
    }
}

// Unlike the other two checks, this one keeps to the collection's classes. An unknown course or
// module is taken as a blank row, so its columns stay empty and its flag equals neither "Y" nor
// "N".
void check_classes(const Source& source, ResultTable& table) {
    const Syllabus syllabus{source};
    for (const Class& row : source.classes()) {
        const Course& course = or_blank(syllabus.course(row.course));
        const Module& module = or_blank(syllabus.module(row.module));
        const auto list = [&](std::string_view comment) {
            table.add(row.class_, row.course, course.asco, course.vet_flag, row.module, module.acfe,
                      module.vet_flag, row.st_fund, comment);
        };
        // Without a course flag there is nothing to compare. A missing module does count as a
        // difference when the course has a flag.
        if (!course.vet_flag.blank() && course.vet_flag != module.vet_flag)
            list("Different VET_FLAG setting");
        // Funding "F" or "S" ends the checks of this class. The comparison of flags stands before
        // it because it applies whatever the funding.
        if (admits("FS", row.st_fund)) continue;
        if (course.vet_flag == "N") list("Course VET_FLAG=Y, State_Funding<> F, S");
        if (module.vet_flag == "N") list("Module VET_FLAG=N, State_Funding<> F, S");
    }
}

}  // namespace

// The three checks append to one table, so their lines follow in this order: courses, modules,
// classes. Each fills in only the columns it knows.
Result qa_acfen(const Source& source) {
    ResultTable table{text("class", 12),     text("course", 10), text("asco", 7),
                      text("cx_vetflag", 1), text("module", 12), text("acfe", 1),
                      text("mo_vetflag", 1), text("st_fund", 3), text("comment", 50)};
    check_courses(source, table);
    check_modules(source, table);
    check_classes(source, table);
    return table.finish();
}

// Checks enrolment by enrolment and lists each one at most once. Those whose class key is not
// found go to the errors instead of the table.
Result qa_vaf(const Source& source) {
    ResultTable table{text("surname", 30),   text("firstname", 30), text("client", 10),
                      text("class", 12),     text("course", 10),    text("module", 12),
                      text("cx_vetflag", 1), text("mo_vetflag", 1), text("class_fund", 3),
                      text("enrl_fund", 3),  text("comment", 35)};
    const Syllabus syllabus{source};
    const RowMap classes{source.classes(), &Class::class_key};
    std::vector<std::string> errors;
    for (const Enrolment& e : source.enrolments()) {
        const Class* taken = classes.find(e.class_key);
        if (taken == nullptr) {
            errors.push_back("Error ! Undefined Class, " + e.class_.str());
            continue;
        }
        // The pointer is kept beside the flag because an unknown course and a known one with a
        // blank flag look alike once or_blank has been applied.
        const Course* course = syllabus.course(taken->course);
        const Text<1> cx_vetflag = or_blank(course).vet_flag;
        const Text<1> mo_vetflag = or_blank(syllabus.module(taken->module)).vet_flag;
        const auto list = [&](std::string_view comment) {
            table.add(e.surname, e.firstname, e.client, e.class_, taken->course, taken->module, cx_vetflag,
                      mo_vetflag, taken->st_fund, e.st_fund, comment);
        };
        // A conflict takes precedence over the funding test. With an unknown course no conflict is
        // reported, but a module flagged "N" still leads to the funding test.
        if (course && cx_vetflag != mo_vetflag) {
            list("Conflict in Course and Module VET flag");
        } else if ((cx_vetflag == "N" || mo_vetflag == "N") && !admits("FSZ70", e.st_fund)) {
            list("Government Founded Hobby course");
        }
    }
    return {table.finish().rows, std::move(errors)};
}

}  // namespace quendra::reports
