// The rules on the course commencement date.
#include "enrolments/commencement_rules.h"

#include "enrolments/lists.h"

namespace quendra::enrolments {
namespace {

/// The client's enrolments in the course group of this one's class; none when the class is missing.
EnrolmentSet group_of(const Database& data, const Enrolment& enrolment) {
    const Class* its_class = data.nat00070.by_class_key.find(enrolment.class_key);
    return its_class ? enrolments_in(data, CourseGroup::of(*its_class), enrolment.client) : EnrolmentSet{};
}

// Only the member's course group matters, so any class of the group would do. The new enrolment
// must already be stored for its date to count, and without a minimum nothing is written.
void lower_to_minimum(Database& data, const Class& member, const Text<10>& client, Way way) {
    const EnrolmentSet group = enrolments_in(data, CourseGroup::of(member), client);
    if (const auto minimum = group_minimum(group, way)) lower(data, group, *minimum);
}

// Compares the dates' values rather than their text. Equal dates are not before one another.
bool is_before(const Date& a, const Date& b) {
    return date_value(a) < date_value(b);
}

}  // namespace

void commence_on_entry(Database& data, const Class& entered, const Text<10>& client) {
    lower_to_minimum(data, entered, client, commencement_else_start);
}

Date commencement_shown(const Database& data, const Enrolment& enrolment) {
    if (!enrolment.crscomm.blank()) return enrolment.crscomm;
    return date_from(group_minimum(group_of(data, enrolment), start_only).value_or(0));
}

void save_with_commencement(Database& data, const Enrolment& row, Enrolment& hh,
                            const Date& start_as_loaded) {
    const bool moved_earlier = is_before(hh.enrl_start, start_as_loaded);
    // With the start moved from 10 to 3 March, a commencement of 5 March becomes 3 March, while
    // one of 1 March stays.
    if (moved_earlier && is_before(hh.enrl_start, hh.crscomm)) hh.crscomm = hh.enrl_start;
    // Stored before the group is read, so that the group holds the amended row.
    data.nat00120.update(row, hh);
    if (moved_earlier && !hh.crscomm.blank()) lower(data, group_of(data, hh), date_value(hh.crscomm));
}

void commence_on_delete(Database& data, const Enrolment& deleted) {
    EnrolmentSet others = group_of(data, deleted);
    // Left out by class key, so the deleted enrolment does not count even if its row is still in
    // the table.
    std::erase_if(others, [&](const Enrolment* other) { return other->class_key == deleted.class_key; });
    recommence_after(data, deleted, others);
}

void commence_on_global_update(Database& data, const Class& updated, const Date& start) {
    const std::string sysclass = data.collection().sysclass();
    for (const Enrolment& enrolment : enrolments_of(data, updated.class_key)) {
        // Blanks are filled whichever way the start has moved; the test below concerns only the
        // lowering.
        if (enrolment.crscomm.blank()) data.nat00120.set(enrolment, &Enrolment::crscomm, start);
        // updated must still carry the old start: if it already had the new one, no date would be
        // lowered.
        if (!is_before(start, updated.enrl_start)) continue;
        EnrolmentSet group = enrolments_in(data, CourseGroup::of(updated), enrolment.client);
        // The group reaches across collections. Class keys begin with their collection's sysclass,
        // so the prefix keeps the current one.
        std::erase_if(group, [&](const Enrolment* other) { return !other->class_key.starts_with(sysclass); });
        lower(data, group, date_value(start));
    }
}

Date commencement_of_copy(const Enrolment& original, const Class& source, const Class& destination) {
    // Two classes of one course match whatever their modules; when both courses are blank, the
    // modules must be equal.
    const bool same_subject = source.course == destination.course &&
                              (!source.course.blank() || source.module == destination.module);
    // An original date of 1 February is kept for a destination that starts on 1 March; one of 1
    // April gives way to 1 March.
    const bool kept =
        same_subject && !original.crscomm.blank() && !is_before(destination.enrl_start, original.crscomm);
    return kept ? original.crscomm : destination.enrl_start;
}

void commence_on_class_copy(Database& data, const Class& destination, const Text<10>& client) {
    lower_to_minimum(data, destination, client, earlier_of_both);
}

Subject subject_of(const Database& data, const Text<12>& code) {
    // The first row with the code supplies the name, whichever organisation it belongs to.
    for (const Module& row : data.nat00060.all()) {
        if (row.module == code) return {{.module = row.module}, row.modulename.str()};
    }
    for (const Course& row : data.nat00030.all()) {
        if (row.course == code) return {{.course = row.course}, row.coursename.str()};
    }
    return {};
}

void commence_by_hand(Database& data, const Text<10>& client, const Text<12>& code, const Date& date) {
    overwrite(data, enrolments_in(data, subject_of(data, code).group, client), date);
}

}  // namespace quendra::enrolments
