// The operations from which every rule on the course commencement date `crscomm` is made.
#pragma once

#include "records/database.h"
#include "records/dates.h"

namespace quendra {

/// The classes across which a client has one commencement date: those of a course or, when no course is
/// named, all that teach a module. Classes of every organisation and every collection belong to it.
struct CourseGroup {
    Text<10> course;
    Text<12> module;

    static CourseGroup of(const Class& row) { return {row.course, row.module}; }
    /// A group that names neither holds no class.
    bool holds(const Class& row) const {
        return course.blank() ? !module.blank() && row.module == module : row.course == course;
    }
};

using EnrolmentSet = std::vector<const Enrolment*>;

enum class MarkedRows { hidden, shown };

/// The enrolments of a client identifier, in whichever organisation, in the group's classes; in stored order.
EnrolmentSet enrolments_in(const Database& data, const CourseGroup& group, const Text<10>& client,
                           MarkedRows marked = MarkedRows::hidden);

/// Builds the tags that enrolments_in() uses, so that a form's first action answers at once.
void prepare_commencement(const Database& data);

// The ways of taking one enrolment's date.
using Way = DateValue (*)(const Enrolment&);
DateValue start_only(const Enrolment& enrolment);
DateValue commencement_else_start(const Enrolment& enrolment);
DateValue earlier_of_both(const Enrolment& enrolment);

/// The earliest of the dates taken. A blank one does not count.
std::optional<DateValue> group_minimum(const EnrolmentSet& enrolments, Way way);

/// Brings every later commencement date down to this one. A blank one is never filled.
void lower(Database& data, const EnrolmentSet& enrolments, DateValue date);

/// Sets the date whatever it was.
void overwrite(Database& data, const EnrolmentSet& enrolments, const Date& date);

/// When the enrolment that is lost started strictly first and gave the group its date, those that remain
/// get the earliest of their own starts. A date that was set by hand stays.
void recommence_after(Database& data, const Enrolment& lost, const EnrolmentSet& remaining);

}  // namespace quendra
