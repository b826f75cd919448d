// Classes, enrolments and completions: what both the export and the import find fault with.
#pragma once

#include "checks/rules.h"
#include "records/dates.h"

namespace quendra::checks {

// Classes and enrolments alike.

/// What the rules need of a class's or an enrolment's dates.
struct Period {
    // The dates are split once, when the checked row is made, and the rules below then read the
    // parts.
    DateParts start;
    DateParts end;

    // Takes any row that has enrl_start and enrl_end, which is how classes and enrolments share
    // it.
    static Period of(const auto& row) { return {DateParts::of(row.enrl_start), DateParts::of(row.enrl_end)}; }
};

// A generic lambda, like those that follow, so one rule serves both checked types. A row type
// needs just the fields that the body names.
inline constexpr auto invalid_delivery_mode = [](const auto& row) {
    return !row.dsi.one_of("10", "20", "30", "40", "90");
};
// A blank code is in none of the code lists, so blank funding counts as undefined too.
inline constexpr auto undefined_funding = [](const auto& row) {
    return !row.known.st_fund.contains(row.st_fund);
};
// Tests the form and not the amount: 0000 passes.
inline constexpr auto undefined_hours = [](const auto& row) { return !row.sch_hr.all_digits(); };
inline constexpr auto invalid_start = [](const auto& row) { return !chkdate3(row.period.start); };
inline constexpr auto invalid_end = [](const auto& row) { return !chkdate3(row.period.end); };
// Compares year, then month, then day as text, which for digits of equal width gives calendar
// order. An end of 31 December 2011 comes before a start of 1 January 2012 because the year
// decides. Equal dates pass.
inline constexpr auto ends_before_start = [](const auto& row) {
    const auto& [start, end] = row.period;
    return std::tie(end.yy, end.mm, end.dd) < std::tie(start.yy, start.mm, start.dd);
};
// An end within the collection year passes; with a collection year of 2012, an end in 2011 is at
// fault.
inline constexpr auto ends_before_collection = [](const auto& row) {
    return row.period.end.yy < row.known.ref_yr;
};

// Classes.

struct CheckedClass : Checked<Class> {
    static const Text<12>& key(const Class& row) { return row.class_; }

    // These initialisers run after the Checked base is built, so they can already use the row's
    // fields and known.
    Period period = Period::of(*this);
    // Null means either that no course is named or that the named one was not found. The blank
    // test is needed because the map of files.courses is made without filtering out blank codes,
    // so a blank could match a row whose own code is blank.
    const Course* course_row = course.blank() ? nullptr : known.courses.find(course);
    const Module* module_row = known.modules.find(module);
};

inline bool class_name_blank(const CheckedClass& c) {
    return c.classname.blank();
}

inline bool funding_blank(const CheckedClass& c) {
    return c.st_fund.blank();
}

// Tests the code as well as the pointer, since a class without a course is allowed.
inline bool course_missing(const CheckedClass& c) {
    return !c.course.blank() && !c.course_row;
}

// Unlike a course, a module is required, so a null row is a fault whatever the reason.
inline bool module_missing(const CheckedClass& c) {
    return !c.module_row;
}

inline bool teaches_unit(const CheckedClass& c) {
    return c.module_row && c.module_row->m_u_flag == "C";
}

// False when the course was not found, which leaves that case to course_missing.
inline bool course_not_vet(const CheckedClass& c) {
    return c.course_row && c.course_row->vet_flag == "N";
}

inline bool module_not_vet(const CheckedClass& c) {
    return c.module_row && c.module_row->vet_flag == "N";
}

// Needs both rows to have been found; a missing module or course makes it false.
inline bool unit_in_non_vet_course(const CheckedClass& c) {
    return teaches_unit(c) && course_not_vet(c);
}

inline bool teaches_non_vet_unit(const CheckedClass& c) {
    return teaches_unit(c) && module_not_vet(c);
}

// Enrolments. Outcome 60 is credit transfer, and 70 continues into the next year.

struct CheckedEnrolment : Checked<Enrolment> {
    // Client and class together identify an enrolment, as a client may be in several classes.
    static auto key(const Enrolment& row) { return joined(row.client, row.class_); }

    Period period = Period::of(*this);
    // Null for a blank class as well as an unknown one, so undefined_class covers both.
    const Class* class_row = class_.blank() ? nullptr : known.classes.find(class_);
};

inline bool invalid_vet_in_schools(const CheckedEnrolment& e) {
    return !is_yes_or_no(e.vetis);
}

inline bool invalid_exemption(const CheckedEnrolment& e) {
    return !is_yes_or_no(e.eligexem);
}

inline bool invalid_fee_help(const CheckedEnrolment& e) {
    return !is_yes_or_no(e.vetfeeh);
}

inline bool invalid_study_reason(const Enrolment& e) {
    return !e.st_reason.one_of("01", "02", "03", "04", "05", "06", "07", "08", "11", "12", "@@");
}

inline bool credit_transfer_with_hours(const CheckedEnrolment& e) {
    return e.outcome == "60" && e.sch_hr != "0000";
}

inline bool invalid_commencing(const CheckedEnrolment& e) {
    return !e.commence.one_of("3", "4", "8");
}

inline bool undefined_fee_type(const CheckedEnrolment& e) {
    return !e.known.fee_type.contains(e.fee_type);
}

// The blank test is not redundant: the clients under check are mapped with their blank codes left
// in.
inline bool undefined_client(const CheckedEnrolment& e) {
    return e.client.blank() || !e.known.clients.contains(e.client);
}

inline bool undefined_class(const CheckedEnrolment& e) {
    return !e.class_row;
}

// False for an unknown class, so commences_without_course does not add a second fault to
// undefined_class.
inline bool module_only(const CheckedEnrolment& e) {
    return e.class_row && e.class_row->course.blank();
}

inline bool commences_without_course(const CheckedEnrolment& e) {
    return module_only(e) && e.commence != "8";
}

// Compares text, so both sides must be written alike: 0040 against 0038 is a fault.
inline bool hours_not_as_class(const CheckedEnrolment& e) {
    return e.class_row && e.class_row->sch_hr != e.sch_hr;
}

// Pairs with continuing_but_ended. For a collection year of 2012, outcome 70 needs an end in 2013
// or later, and any other outcome needs one in 2012 or earlier.
inline bool ends_later_but_not_continuing(const CheckedEnrolment& e) {
    return e.outcome != "70" && e.period.end.yy > e.known.ref_yr;
}

inline bool continuing_but_ended(const CheckedEnrolment& e) {
    return e.outcome == "70" && e.period.end.yy <= e.known.ref_yr;
}

// The DELTA identifiers of an apprentice or trainee. The checks differ in which funding calls for them.

inline bool has_delta_id(const CheckedEnrolment& e) {
    return !e.contractid.blank() || !e.client_app.blank();
}

// Not the opposite of has_delta_id: with one identifier filled and the other blank, both are true.
inline bool lacks_delta_id(const CheckedEnrolment& e) {
    return e.contractid.blank() || e.client_app.blank();
}

// Completions.

struct CheckedCompletion : Checked<Completion> {
    // The year is part of the key, so the same course and client in two years are two completions.
    static auto key(const Completion& row) { return joined(row.course, row.client, row.compl_year); }

    const Course* course_row = known.courses.find(course);
};

inline bool completed_after_collection(const CheckedCompletion& c) {
    return c.compl_year > c.known.ref_yr;
}

// Uses numbers because of the subtraction. For a collection year of 2012 the limit is 2002, which
// passes, while 2001 is reported.
inline bool completed_too_long_ago(const CheckedCompletion& c) {
    return c.compl_year.number() < c.known.ref_yr.number() - 10;
}

inline bool invalid_issue_flag(const CheckedCompletion& c) {
    return !is_yes_or_no(c.issue_flag);
}

// An unknown course gives false here, as there is no qualification to judge.
inline bool awards_no_qualification(const CheckedCompletion& c) {
    return c.course_row && c.course_row->qual.one_of("999", "921");
}

inline bool awards_non_vet_course(const CheckedCompletion& c) {
    return c.course_row && c.course_row->vet_flag == "N";
}

inline bool awarded_to_no_client(const CheckedCompletion& c) {
    return !c.known.clients.contains(c.client);
}

}  // namespace quendra::checks
