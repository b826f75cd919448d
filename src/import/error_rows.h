// The rows of the error tables that the import lays out in its own way, with the columns of both variants.
#pragma once

#include "checks/error_rows.h"

namespace quendra::importing {

// clang-format off

struct LocationError {
    // Here `remarks` has 30 characters, against 55 in ClientError and 61 in EnrolmentError, so a
    // remark worded for one of those may be too long for this row.
    QUENDRA_FIELDS(
        (trog, Text<10>),
        (tpl, Text<10>),
        (tpl_name, Text<100>),
        (postcode, Text<4>),
        (state_id, Text<2>),
        (address, Text<50>),
        (st_local, Text<4>),
        (country, Text<4>),
        (remarks, Text<30>))
};

/// `employment` is the client's `labour_fs`, and `a` is always 0.
struct ClientError {
    // Birth date, postcode and years are text and not numbers or dates, so the row can hold a
    // value that is no valid date just as it was staged. Only `a` is numeric.
    QUENDRA_FIELDS(
        (client, Text<10>),
        (surname, Text<30>),
        (firstname, Text<30>),
        (hsl, Text<2>),
        (hsl_year, Text<4>),
        (sex, Text<1>),
        (birthdate, Text<8>),
        (postcode, Text<4>),
        (atsi, Text<1>),
        (language, Text<4>),
        (employment, Text<2>),
        (country, Text<4>),
        (disab_flag, Text<1>),
        (prior_edu, Text<1>),
        (atschool, Text<1>),
        (eng_spoken, Text<1>),
        (remarks, Text<55>),
        (a, Number<9, 2>),
        (suburbr, Text<50>),
        (pci, Text<12>),
        (pcsi, Text<3>),
        (vsn, Text<9>))
};

// One finding about an enrolment, with the client's names beside the enrolment's own fields.
// Dates, hours and fees are text here too, so unreadable input can still be shown. The underscore
// of `class_` is needed because `class` is a C++ keyword.
struct EnrolmentError {
    QUENDRA_FIELDS(
        (surname, Text<30>),
        (firstname, Text<30>),
        (client, Text<10>),
        (dsi, Text<2>),
        (outcome, Text<2>),
        (sch_hr, Text<4>),
        (commence, Text<1>),
        (st_fund, Text<3>),
        (fee_type, Text<1>),
        (enrl_start, Text<8>),
        (enrl_end, Text<8>),
        (pr_outcome, Text<3>),
        (local_fund, Text<3>),
        (contractid, Text<10>),
        (class_, Text<12>),
        (client_app, Text<10>),
        (st_reason, Text<2>),
        (remarks, Text<61>),
        (tution_fee, Text<4>),
        (pci, Text<12>),
        (pcsi, Text<3>),
        (hourattend, Text<4>),
        (vetis, Text<1>),
        (crscomm, Text<8>),
        (eligexem, Text<1>),
        (vetfeeh, Text<1>),
        (anzsic, Text<2>))
};

// clang-format on

}  // namespace quendra::importing
