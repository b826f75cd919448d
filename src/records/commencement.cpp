// The operations on the course commencement date.
#include "records/commencement.h"

namespace quendra {

// The client's enrolments are taken from the `by_client` tag and filtered one by one through the
// class that each belongs to.
EnrolmentSet enrolments_in(const Database& data, const CourseGroup& group, const Text<10>& client,
                           MarkedRows marked) {
    const auto visible = [marked](const auto& view) {
        return marked == MarkedRows::shown ? view.with_marked() : view;
    };
    // The classes follow the same choice as the enrolments, so with `hidden` a marked class also
    // drops its enrolments from the result.
    const View<Class> classes = visible(View<Class>{data.nat00070.by_class_key});
    return visible(data.nat00120.by_client.equal_to(client))
        .where([&](const Enrolment& enrolment) {
            const Class* its_class = classes.find(enrolment.class_key);
            return its_class != nullptr && group.holds(*its_class);
        })
        .rows();
}

void prepare_commencement(const Database& data) {
    data.nat00070.by_class_key.prepare();
    data.nat00120.by_client.prepare();
}

DateValue start_only(const Enrolment& enrolment) {
    return date_value(enrolment.enrl_start);
}

DateValue commencement_else_start(const Enrolment& enrolment) {
    return date_value(enrolment.crscomm.blank() ? enrolment.enrl_start : enrolment.crscomm);
}

DateValue earlier_of_both(const Enrolment& enrolment) {
    // A blank start counts as 0 here and wins, and group_minimum() then passes over the enrolment.
    return std::min(start_only(enrolment), commencement_else_start(enrolment));
}

std::optional<DateValue> group_minimum(const EnrolmentSet& enrolments, Way way) {
    std::optional<DateValue> minimum;
    for (const Enrolment* enrolment : enrolments) {
        const DateValue date = way(*enrolment);
        // A 0 is skipped, since it would beat every real date. value_or() lets the first real date
        // stand as its own minimum, so the result is empty only when no enrolment gave a date.
        if (date != 0) minimum = std::min(date, minimum.value_or(date));
    }
    return minimum;
}

void lower(Database& data, const EnrolmentSet& enrolments, DateValue date) {
    for (const Enrolment* enrolment : enrolments) {
        // A blank date is 0 and never greater, which is what leaves it blank. With `date`
        // 20090215, a stored 01032009 (20090301) becomes 15022009.
        if (date_value(enrolment->crscomm) > date) {
            data.nat00120.set(*enrolment, &Enrolment::crscomm, date_from(date));
        }
    }
}

void overwrite(Database& data, const EnrolmentSet& enrolments, const Date& date) {
    for (const Enrolment* enrolment : enrolments) data.nat00120.set(*enrolment, &Enrolment::crscomm, date);
}

void recommence_after(Database& data, const Enrolment& lost, const EnrolmentSet& remaining) {
    if (remaining.empty() || lost.crscomm != lost.enrl_start) return;
    // Here a blank start counts, as the earliest of all, and so leaves the client alone.
    const DateValue earliest =
        start_only(*std::ranges::min(remaining, {}, [](const Enrolment* row) { return start_only(*row); }));
    // If the lost enrolment started on 02022009 and the others on 01032009 and 15032009, 20090301
    // is greater than 20090202 and both get 01032009. On equal starts nothing changes.
    if (earliest > start_only(lost)) overwrite(data, remaining, date_from(earliest));
}

}  // namespace quendra
