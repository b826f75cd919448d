// The rows of the error tables that the export and the import lay out alike: fields of the row at fault,
// and the remark of the rule that it failed.
#pragma once

#include "table/row.h"

namespace quendra::checks {

// clang-format off

struct OrganisationError {
    // The remark has to hold the message for a missing organisation: 15 characters of fixed text
    // and up to 10 of systrog make 25 of its 36.
    QUENDRA_FIELDS(
        (trog, Text<10>),
        (trog_name, Text<100>),
        (trog_sname, Text<20>),
        (organ_type, Text<2>),
        (address_12, Text<100>),
        (address_3, Text<50>),
        (postcode, Text<4>),
        (state_id, Text<2>),
        (contact, Text<60>),
        (phone, Text<20>),
        (fax, Text<20>),
        (email, Text<80>),
        (systemname, Text<20>),
        (remarks, Text<36>))
};

struct CourseError {
    // The remark is not the last field here, so code that goes by position must not take the last
    // field for it.
    QUENDRA_FIELDS(
        (course, Text<10>),
        (coursename, Text<100>),
        (curr_hr, Text<4>),
        (recognite, Text<2>),
        (qual, Text<3>),
        (q_foe, Text<4>),
        (asco, Text<7>),
        (vet_flag, Text<1>),
        (remarks, Text<50>),
        (anzsco, Text<6>))
};

struct ModuleError {
    // The module code has the same width as in the checked row's key, so it is held uncut.
    QUENDRA_FIELDS(
        (module, Text<12>),
        (modulename, Text<100>),
        (m_u_flag, Text<1>),
        (m_foe, Text<6>),
        (vet_flag, Text<1>),
        (curr_hr, Text<4>),
        (unsup_hr, Text<4>),
        (acfe, Text<1>),
        (remarks, Text<40>))
};

struct ClassError {
    // Hours and dates are held as text, so a value that fails the digit or date rules can still be
    // shown as it was entered.
    QUENDRA_FIELDS(
        (class_, Text<12>),
        (classname, Text<50>),
        (tpl, Text<10>),
        (course, Text<10>),
        (module, Text<12>),
        (st_fund, Text<3>),
        (dsi, Text<2>),
        (sch_hr, Text<4>),
        (enrl_start, Text<8>),
        (enrl_end, Text<8>),
        (local_fund, Text<3>),
        (remarks, Text<45>))
};

struct DisabilityError {
    // The longest message in check_disabilities has 47 characters; a new one must fit in 50.
    QUENDRA_FIELDS(
        (client, Text<10>),
        (remarks, Text<50>))
};

struct PriorEducationError {
    QUENDRA_FIELDS(
        (client, Text<10>),
        (remarks, Text<40>))
};

struct CompletionError {
    // Course, client and year are the three fields that CheckedCompletion joins as its key, so an
    // error can be traced to its completion.
    QUENDRA_FIELDS(
        (course, Text<10>),
        (client, Text<10>),
        (surname, Text<30>),
        (firstname, Text<30>),
        (compl_year, Text<4>),
        (issue_flag, Text<1>),
        (remarks, Text<50>))
};

// clang-format on

}  // namespace quendra::checks
