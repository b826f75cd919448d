// The quality checks of classes and enrolments.
#include "reports/figures.h"
#include "reports/programs.h"

namespace quendra::reports {
namespace {

/// The collection's enrolments whose field is blank or no code of that family.
template <std::size_t Width, RowType Code>
View<Enrolment> with_unknown(Text<Width> Enrolment::*field, const Source& source, const Table<Code>& codes,
                             const Text<12>& family) {
    // The code table holds several families, told apart by title. Narrowing it first keeps a code
    // of another family from passing as known.
    const RowMap known{codes.all().within(&Code::title, family), &Code::code};
    // The view leaves this function, so the predicate holds its own copies of the field and the
    // lookup. References to these locals would dangle.
    return source.enrolments().where([field, known](const Enrolment& enrolment) {
        return (enrolment.*field).blank() || !known.contains(enrolment.*field);
    });
}

// Year, month and day in that order make comparing the texts the same as comparing the dates:
// "20091231" sorts before "20100305".
Text<8> start_of(const Enrolment& enrolment) {
    return DateParts::of(enrolment.enrl_start).yyyymmdd();
}

}  // namespace

Result qa_outc(const Source& source) {
    return {with_unknown(&Enrolment::outcome, source, source.data.classif2, "OUTCOME").list()};
}

Result qa_fee(const Source& source) {
    return {with_unknown(&Enrolment::fee_type, source, source.data.classif8, "FEE_TYPE")
                .list()
                .only({"trogclient", "surname", "firstname", "class", "fee_type"})};
}

Result qa_cont(const Source& source) {
    const auto contradicts_its_end = [&](const Enrolment& enrolment) {
        // Outcome "70" and an end after the reference year must go together, so a row is listed
        // when just one of them holds. With ref_yr 2010, a "70" ending in 2010 is listed and so is
        // a "20" ending in 2011, but a "70" ending in 2011 is not.
        return (enrolment.outcome == "70") != (DateParts::of(enrolment.enrl_end).yy > source.ref_yr);
    };
    return {source.enrolments()
                .where(contradicts_its_end)
                .list()
                .only({"trogclient", "surname", "firstname", "class", "outcome", "enrl_start", "enrl_end"})};
}

Result qa_class(const Source& source) {
    // Enrolments are indexed by class key, so that each class needs one lookup and not a pass over
    // the enrolments.
    const RowMap taken{source.enrolments(), &Enrolment::class_key};
    return {source.classes().where([&](const Class& row) { return !taken.contains(row.class_key); }).list()};
}

// Sums the enrolments by class key first, then sets each sum against the class's own hours times
// the number of enrolments.
Result qa_hrs(const Source& source) {
    struct Taken {
        Text<12> class_;
        Activity activity = {};
    };
    Tally<27, Taken> by_class;
    for (const Enrolment& enrolment : source.enrolments()) {
        // The first enrolment of a class key supplies the class code for the row; later ones find
        // the entry and just add to its activity.
        Taken& taken = by_class.try_emplace(enrolment.class_key, enrolment.class_).first->second;
        taken.activity += {1, enrolment.sch_hr.number()};  // Here credit transfer has its hours too.
    }

    ResultTable table{text("class", 12), number("nominal_hr", 10), number("schedul_hr", 10),
                      number("different", 10)};
    const RowMap classes{source.classes(), &Class::class_key};
    std::int64_t all_nominal = 0;
    std::int64_t all_scheduled = 0;
    for (const auto& [class_key, taken] : in_order(std::move(by_class))) {
        const auto [n, scheduled] = taken.activity;
        // Three enrolments in a class of 40 hours make 120 nominal hours; if they are scheduled
        // for 110, the row shows 120, 110 and 10. A key without a class has 0 nominal hours, so
        // its difference is negative whenever hours are scheduled.
        const std::int64_t nominal = n * or_blank(classes.find(class_key)).sch_hr.number();
        if (nominal != scheduled) table.add(taken.class_, nominal, scheduled, nominal - scheduled);
        // Classes that agree have no row but still count here, so the nominal and scheduled totals
        // can exceed the sum of the rows above them.
        all_nominal += nominal;
        all_scheduled += scheduled;
    }
    table.add("* TOTAL *", all_nominal, all_scheduled, all_nominal - all_scheduled);
    return table.finish();
}

Result qa_comm(const Source& source) {
    const RowMap classes{source.classes(), &Class::class_};
    // The course comes from the class, so enrolments of one client in different classes of a
    // course share a key. If the class is not found, the course part is blank.
    const auto client_and_course = [&](const Enrolment& enrolment) {
        return joined(enrolment.client, or_blank(classes.find(enrolment.class_)).course);
    };
    Tally<20, Text<8>> latest_start;
    std::vector<const Enrolment*> examined;
    for (const Enrolment& enrolment : source.enrolments()) {
        // These are set aside until the pass is over, because a "0" or "1" for the same client and
        // course may stand later in the table.
        if (enrolment.commence == "2") examined.push_back(&enrolment);
        if (!enrolment.commence.one_of("0", "1")) continue;
        Text<8>& latest = latest_start[client_and_course(enrolment)];
        latest = std::max(latest, start_of(enrolment));
    }

    ResultTable table{text("tpl", 10),     text("client", 10),    text("module", 12),
                      text("course", 10),  text("enrl_start", 8), text("enrl_end", 8),
                      text("commence", 1), text("class_key", 27), text("remarks", 25)};
    for (const Enrolment* e : examined) {
        const auto latest = latest_start.find(client_and_course(*e));
        const bool missing = latest == latest_start.end();
        if (!missing && latest->second >= start_of(*e)) continue;
        const Class& taken = or_blank(classes.find(e->class_));
        table.add(taken.tpl, e->client, taken.module, taken.course, e->enrl_start, e->enrl_end, e->commence,
                  e->class_key, missing ? "COMMENCEMENT=0/1 missing" : "COMMENCING=2 before 0/1");
    }
    Result result = table.finish();
    // Tells a run that had nothing to examine from one in which every examined enrolment passed;
    // both give an empty table.
    if (examined.empty()) result.notice = "NO DATA WITH COMMENCE=2 ";
    return result;
}

}  // namespace quendra::reports
