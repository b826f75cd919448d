// The organisation, its locations, courses and modules: what both the export and the import find fault with.
#pragma once

#include "checks/rules.h"

namespace quendra::checks {

// Tells whether a row of the organisation, location, course or module files has a given fault; in
// the rules, true means at fault. The Checked types join a row to the shared Context, and those
// for courses and modules also look up the accredited row of the same code once, when they are
// made. Rules that compare with that row test it for null first, so a code without one is left to
// the rules on missing accreditation. This function accepts 01 to 09, one code more than the
// postcode form does.
constexpr bool is_australian_state(const Text<2>& state_id) {
    return state_id.one_of("01", "02", "03", "04", "05", "06", "07", "08", "09");
}

// A blank state is at fault, while 99 is let through although it is no Australian state.
inline constexpr auto invalid_state = [](const auto& row) {
    return !is_australian_state(row.state_id) && row.state_id != "99";
};

// The organisation.

struct CheckedOrganisation : Checked<Organisation> {};

inline bool name_or_address_blank(const CheckedOrganisation& o) {
    return o.trog_name.blank() || o.address_12.blank() || o.address_3.blank();
}

inline bool contact_or_phone_blank(const CheckedOrganisation& o) {
    return o.contact.blank() || o.phone.blank();
}

// The lookup holds only rows with both a postcode and a state, so a postcode stored without a
// state is reported as well.
inline bool postcode_in_no_state(const CheckedOrganisation& o) {
    return o.known.postcodes_with_state.find(o.postcode) == nullptr;
}

// The first stored row of that postcode and town decides. If there is none the result is false, so
// an unknown town is not reported by this rule.
inline bool town_is_post_box(const CheckedOrganisation& o) {
    return is_post_box(o.known.postcodes_with_state.find(o.postcode, o.address_3));
}

/// Adds the one blank row that stands for a file without any organisation.
template <RowType Error>
void report_missing_organisation(const Context& known, Table<Error>& errors) {
    if (known.files.organisations.empty()) report(errors, Organisation{}, "No such TROG : " + known.systrog);
}

// Delivery locations.

struct CheckedLocation : Checked<Location> {
    static const Text<10>& key(const Location& row) { return row.tpl; }
};

inline bool postcode_not_stated(const CheckedLocation& l) {
    return l.postcode.one_of("", "@@@@");
}

/// State 99 and the postcode OSPC both mean overseas.
inline bool postcode_against_state(const CheckedLocation& l) {
    // Compares two yes-or-no answers, so exactly one of them being true is the fault. State 99
    // with postcode 3000 fails, as does state 02 with OSPC, while 99 with OSPC passes.
    return !postcode_not_stated(l) && (l.state_id == "99") != (l.postcode == "OSPC");
}

inline bool location_name_blank(const CheckedLocation& l) {
    return l.tpl_name.blank();
}

// Courses and modules alike.

inline constexpr auto invalid_vet_flag = [](const auto& row) { return !is_yes_or_no(row.vet_flag); };
inline constexpr auto undefined_nominal_hours = [](const auto& row) { return !row.curr_hr.all_digits(); };

// Courses. Recognition 11 is a training package, 12 an accredited course and 14 any other.

struct CheckedCourse : Checked<Course> {
    static const Text<10>& key(const Course& row) { return row.course; }

    // Null when the code is blank or not in acc00030, since blank codes are left out of that
    // lookup.
    const Course* accredited = known.acc00030.find(course);
};

inline bool course_name_blank(const CheckedCourse& c) {
    return c.coursename.blank();
}

// Zero hours pass undefined_nominal_hours, being digits, so this rule catches them for recognition
// 14.
inline bool local_course_without_hours(const CheckedCourse& c) {
    return c.recognite == "14" && c.curr_hr == "0000";
}

inline bool invalid_recognition(const CheckedCourse& c) {
    return !c.recognite.one_of("11", "12", "14");
}

// Blank counts as undefined, here and in the two rules after it.
inline bool undefined_qualification(const CheckedCourse& c) {
    return !c.known.qual.contains(c.qual);
}

inline bool undefined_course_field(const CheckedCourse& c) {
    return !c.known.q_foe.contains(c.q_foe);
}

inline bool undefined_anzsco(const CheckedCourse& c) {
    return !c.known.anzsco.contains(c.anzsco);
}

// NONVET goes with N and any other code, blank included, with Y. A flag that is neither Y nor N
// equals neither side and is left to invalid_vet_flag.
inline bool anzsco_against_vet_flag(const CheckedCourse& c) {
    return c.vet_flag == (c.anzsco == "NONVET" ? "Y" : "N");
}

// Compares as text, which for three digits orders like numbers: 521 is below 900, while 921 and
// 999 are not.
inline bool qualification_not_vet(const CheckedCourse& c) {
    return c.qual < "900" && c.vet_flag == "N";
}

inline bool recognised_but_not_accredited(const CheckedCourse& c) {
    return !c.accredited && c.recognite.one_of("11", "12");
}

inline bool accredited_but_local(const CheckedCourse& c) {
    return c.accredited && c.recognite == "14";
}

// Applies to training packages alone. A blank in the accredited row sets no requirement, so any
// qualification then passes.
inline bool qualification_not_as_accredited(const CheckedCourse& c) {
    return c.accredited && c.recognite == "11" && !c.accredited->qual.one_of("", c.qual);
}

// As recognite is 11 by this point, the accredited row has to say 11 or be blank.
inline bool recognition_not_as_accredited(const CheckedCourse& c) {
    return c.accredited && c.recognite == "11" && !c.accredited->recognite.one_of("", c.recognite);
}

// Holds for any recognition and, unlike the two rules above, does not excuse a blank in the
// accredited row.
inline bool vet_flag_not_as_accredited(const CheckedCourse& c) {
    return c.accredited && c.vet_flag != c.accredited->vet_flag;
}

// Modules ("M") and units of competency ("C").

struct CheckedModule : Checked<Module> {
    static const Text<12>& key(const Module& row) { return row.module; }

    const Module* accredited = known.acc00060.find(module);
};

inline bool module_name_blank(const CheckedModule& m) {
    return m.modulename.blank();
}

inline bool neither_module_nor_unit(const CheckedModule& m) {
    return !m.m_u_flag.one_of("M", "C");
}

inline bool module_without_field(const CheckedModule& m) {
    return m.m_u_flag == "M" && m.m_foe.blank();
}

// Lets a blank field pass, because module_without_field reports it for modules and units may go
// without one.
inline bool undefined_module_field(const CheckedModule& m) {
    return !m.m_foe.blank() && !m.known.m_foe.contains(m.m_foe);
}

// Takes a plain Module since it needs neither the context nor the accredited row.
inline bool unit_not_vet(const Module& m) {
    return m.m_u_flag == "C" && m.vet_flag == "N";
}

// A module of kind M without an accredited row is no fault.
inline bool unit_not_accredited(const CheckedModule& m) {
    return !m.accredited && m.m_u_flag == "C";
}

inline bool kind_not_as_accredited(const CheckedModule& m) {
    return m.accredited && m.m_u_flag != m.accredited->m_u_flag;
}

inline bool accredited_but_not_vet(const CheckedModule& m) {
    return m.accredited && m.vet_flag == "N";
}

}  // namespace quendra::checks
