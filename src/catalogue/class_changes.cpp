// What a change to a class means for its enrolments.
#include "catalogue/class_changes.h"

#include <set>

#include "records/commencement.h"

namespace quendra::catalogue {
namespace {

// A blank enrl_start leaves crscomm as the only date the enrolment can state.
DateValue earliest_stated(const Enrolment& enrolment) {
    return enrolment.enrl_start.blank() ? date_value(enrolment.crscomm) : earlier_of_both(enrolment);
}

}  // namespace

void carry_to_enrolments(Database& data, const Class& saved) {
    // A set, so a client with several enrolments in the class has the group worked out once.
    std::set<Text<10>> clients;
    for (const Enrolment& row : data.nat00120.by_class_key.equal_to(saved.class_key).with_marked()) {
        data.nat00120.change(row, [&](Enrolment& enrolment) {
            enrolment.enrl_start = saved.enrl_start;
            enrolment.enrl_end = saved.enrl_end;
            enrolment.sch_hr = saved.sch_hr;
        });
        clients.insert(row.client);
    }
    // Starts only when every row above has its new dates, because group_minimum reads the stored
    // enrolments.
    for (const Text<10>& client : clients) {
        const EnrolmentSet group = enrolments_in(data, CourseGroup::of(saved), client, MarkedRows::shown);
        if (const auto earliest = group_minimum(group, earliest_stated)) lower(data, group, *earliest);
    }
}

void recommence_without(Database& data, const Class& deleted) {
    // Marked enrolments are not asked for here, unlike in carry_to_enrolments. Each lost row is
    // judged against its own client's group.
    for (const Enrolment& lost : data.nat00120.by_class_key.equal_to(deleted.class_key)) {
        recommence_after(data, lost, enrolments_in(data, CourseGroup::of(deleted), lost.client));
    }
}

}  // namespace quendra::catalogue
