// The summaries of classes, modules, courses and local funding sources.
#include <unordered_set>

#include "reports/figures.h"
#include "reports/programs.h"

namespace quendra::reports {
namespace {

/// Has an entry for each value that a class of the collection holds in that field, even without enrolments.
template <std::size_t Width>
Tally<Width> activity_of_classes_by(Text<Width> Class::*field, const Source& source) {
    // Enrolments are totalled once by class code, and each class then adds its total to the value
    // it holds in the field. If classes A and B both hold module M and have an n of 12 and 8, M
    // ends with 20. An enrolment whose class code no class of the collection has adds nothing.
    auto by_class = activity_by(&Enrolment::class_, source.enrolments());
    Tally<Width> tally;
    // This runs for a class without enrolments too and so creates the entry of its value. The
    // contains() tests in st_rpt3 and st_rpt4 rely on that.
    for (const Class& row : source.classes()) tally[row.*field] += by_class[row.class_];
    return tally;
}

// The columns stand in the order in which list_course adds its values, so a change here needs the
// same change there.
ResultTable course_table() {
    return {text("course", 10), text("curr_hr", 4),      text("recognite", 2),  text("qual", 3),
            text("q_foe", 4),   text("asco", 7),         text("vet_flag", 1),   number("n", 7),
            number("sch", 9),   text("coursename", 100), text("trogcourse", 20)};
}

// The counts are passed in because the callers count differently: st_rpt4 gives the n of the
// enrolments, st_rpt41 the number of distinct clients.
void list_course(ResultTable& table, const Course& c, std::int64_t n, std::int64_t sch) {
    table.add(c.course, c.curr_hr, c.recognite, c.qual, c.q_foe, c.asco, c.vet_flag, n, sch, c.coursename,
              c.trogcourse);
}

// A blank code and an unknown one get different texts, so both can be told apart in the report. A
// known fund's text is a view of its row and must be used while that row stands.
std::string_view description(const Text<3>& local_fund, const RowMap<3, LocalFund>& known) {
    if (local_fund.blank()) return "(blank)";
    const LocalFund* fund = known.find(local_fund);
    return fund ? fund->detail.view() : " ** undefined ** ";
}

// What st_rpt41 gathers for one course. The clients are kept with repeats: one who takes two
// classes of the course is pushed twice, and distinct() counts that client once.
struct Students {
    Activity activity;
    std::vector<Text<10>> clients;

    void add(const Enrolment& enrolment) {
        activity += Activity::of(enrolment);
        clients.push_back(enrolment.client);
    }
    /// Counted at the end: one set at a time stays in the processor's cache, and many growing at once do not.
    std::int64_t distinct() const { return std::ssize(std::unordered_set(clients.begin(), clients.end())); }
};

}  // namespace

// Gives one line per class in stored order. A class without enrolments is listed as well, with
// zeros.
Result st_rpt2(const Source& source) {
    ResultTable table{text("class", 12),     text("classname", 100), text("tpl", 10), text("course", 10),
                      text("module", 12),    text("st_fund", 3),     text("dsi", 2),  text("sch_hr", 4),
                      text("enrl_start", 8), text("enrl_end", 8),    number("n", 7),  number("sch", 9),
                      text("class_key", 27)};
    auto by_class = activity_by(&Enrolment::class_, source.enrolments());
    for (const Class& c : source.classes()) {
        const auto [n, sch] = by_class[c.class_];
        table.add(c.class_, c.classname, c.tpl, c.course, c.module, c.st_fund, c.dsi, c.sch_hr, c.enrl_start,
                  c.enrl_end, n, sch, c.class_key);
    }
    return table.finish();
}

// Goes through the module table and not the classes, so the lines keep its order, and a code that
// only classes hold gets no line.
Result st_rpt3(const Source& source) {
    ResultTable table{text("module", 12), text("m_u_flag", 1),     text("m_foe", 6),      text("vet_flag", 1),
                      text("curr_hr", 4), text("unsup_hr", 4),     text("acfe", 1),       number("n", 7),
                      number("sch", 9),   text("modulename", 100), text("trogmodule", 22)};
    const auto by_module = activity_of_classes_by(&Class::module, source);
    for (const Module& m : source.modules()) {
        // Leaves out a module that no class of the collection holds. One whose classes have no
        // enrolments passes and shows zeros.
        if (!by_module.contains(m.module)) continue;
        const auto [n, sch] = by_module.at(m.module);
        table.add(m.module, m.m_u_flag, m.m_foe, m.vet_flag, m.curr_hr, m.unsup_hr, m.acfe, n, sch,
                  m.modulename, m.trogmodule);
    }
    return table.finish();
}

Result st_rpt4(const Source& source) {
    ResultTable table = course_table();
    const auto by_course = activity_of_classes_by(&Class::course, source);
    for (const Course& course : source.courses()) {
        // Classes without a course gather under the blank code, so contains() alone would let a
        // course row with a blank code through.
        if (course.course.blank() || !by_course.contains(course.course)) continue;
        const auto [n, sch] = by_course.at(course.course);
        list_course(table, course, n, sch);
    }
    return table.finish();
}

// Starts from the enrolments, unlike st_rpt4, so a course whose classes have none does not appear.
// A client enrolled in two classes of one course counts once in n, while sch adds up both
// enrolments.
Result st_rpt41(const Source& source) {
    Tally<10, Students> by_course;
    const RowMap classes{source.classes(), &Class::class_};
    classes.find_each(source.enrolments().rows(), &Enrolment::class_,
                      [&](const Enrolment& enrolment, const Class* taken) {
                          // The class is null when the collection has none with that code; such an
                          // enrolment belongs to no course and is passed over.
                          if (taken) by_course[taken->course].add(enrolment);
                      });

    ResultTable table = course_table();
    const Syllabus syllabus{source};
    for (const auto& [code, clients] : in_order(std::move(by_course))) {
        // Syllabus gives null for a blank or unknown code, so the enrolments under such a code are
        // not listed.
        if (const Course* course = syllabus.course(code)) {
            list_course(table, *course, clients.distinct(), clients.activity.sch);
        }
    }
    return table.finish();
}

// Pairs each module with its classes, so a module without classes gives no line, and neither does
// a class whose module code is not in the module table.
Result st_rpt7(const Source& source) {
    ResultTable table{text("toid", 10),    text("class", 12), text("acfe", 1),   text("module", 12),
                      text("vet_flag", 1), number("n", 8),    number("sch", 10), text("modulename", 100)};
    auto by_class = activity_by(&Enrolment::class_, source.enrolments());
    // Grouping the classes beforehand saves a pass over all of them for each module, and keeps
    // their stored order within a module.
    Tally<12, std::vector<Text<12>>> classes_of;
    for (const Class& row : source.classes()) classes_of[row.module].push_back(row.class_);

    for (const Module& m : source.modules()) {
        for (const Text<12>& class_ : classes_of[m.module]) {
            const auto [n, sch] = by_class[class_];
            table.add(source.systrog, class_, m.acfe, m.module, m.vet_flag, n, sch, m.modulename);
        }
    }
    return table.finish();
}

Result st_rpt8(const Source& source) {
    // The key is the fund's 3 characters and the class key's 27, which make up the map's width of
    // 30.
    const auto fund_and_class = [](const Enrolment& row) { return joined(row.local_fund, row.class_key); };
    const RowMap<30, Enrolment> first_of_class{source.enrolments(), fund_and_class};
    Tally<3> by_fund;
    Tally<3, std::int64_t> classes;
    for (const Enrolment& enrolment : source.enrolments()) {
        by_fund[enrolment.local_fund] += Activity::of(enrolment);
        // Counts a class once per fund: of the enrolments that share fund and class, only the one
        // row that the map points to passes. Three enrolments under one fund in classes A, A and B
        // give 2 classes. The comparison is of addresses, so map and loop must go over the same
        // stored rows.
        if (first_of_class.find(fund_and_class(enrolment)) == &enrolment) ++classes[enrolment.local_fund];
    }

    ResultTable table{text("identifier", 10), text("local_fund", 3), text("desc", 30),
                      number("ttl_class", 3), number("n", 7),        number("sch", 9)};
    const RowMap known{source.data.l_fund.all(), &LocalFund::local_fund};
    for (const auto& [local_fund, activity] : in_order(std::move(by_fund))) {
        table.add(source.systrog, local_fund, description(local_fund, known), classes[local_fund], activity.n,
                  activity.sch);
    }
    return table.finish();
}

}  // namespace quendra::reports
